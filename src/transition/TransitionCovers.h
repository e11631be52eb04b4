#pragma once
/// Builds the scene-transition object: a top canvas with the water-logo cover, the black fade and the white fade.
class GameObject;

namespace TransitionCovers {
/// Seconds the covers take to come in and to leave.
constexpr float kInSeconds = 0.3f, kOutSeconds = 0.4f, kLogoInSeconds = 0.6f;
GameObject* Build();
}  // namespace TransitionCovers
