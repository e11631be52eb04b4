#pragma once
/// Game time: scaled delta, time scale, the fixed physics step, frame count.
#include <cstdint>

namespace Time {
/// Scaled seconds since start (stands still while the time scale is 0).
double time();
float deltaTime();
float unscaledDeltaTime();
double unscaledTime();
/// The game's own time scale: 1 in play, 0 while something stops time (the pause card, the hint board).
float timeScale();
void SetTimeScale(float s);
/// A speed factor over the time scale for slow or fast motion while developing (the debug console): scaled
/// time runs at timeScale() × speed(), so it never starts time that the game stopped, and the game's own
/// scale reads 1 in play whatever the speed. 1 unless set; Reset sets it back.
float speed();
void SetSpeed(float s);
/// Seconds of scaled time per physics step.
constexpr float fixedDeltaTime = 1.0f / 60.0f;
int64_t frameCount();
/// Engine use: begins a frame of the given real duration.
void BeginFrame(float unscaledDt);
void Reset();
}  // namespace Time
