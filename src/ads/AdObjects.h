#pragma once
/// The app-lifetime ad objects: the main-thread job queue, and the ad layer with its three adapters and the
/// banner background.
namespace AdObjects {
/// Creates them once per run (the first scene holds them; they survive every scene change).
void Create();
}  // namespace AdObjects
