#pragma once
/// Game time: scaled delta, time scale, the fixed physics step, frame count.
#include <cstdint>

namespace Time {
/// Scaled seconds since start (stands still while the time scale is 0).
double time();
float deltaTime();
float unscaledDeltaTime();
double unscaledTime();
float timeScale();
void SetTimeScale(float s);
/// Seconds of scaled time per physics step.
constexpr float fixedDeltaTime = 1.0f / 60.0f;
int64_t frameCount();
/// Engine use: begins a frame of the given real duration.
void BeginFrame(float unscaledDt);
void Reset();
}  // namespace Time
