#include "platform/core/Time.h"

namespace {
// The game's clock; Reset starts it over by assignment.
struct Clock {
    double time = 0, unscaled = 0;
    float dt = 0, udt = 0, scale = 1, speed = 1;
    int64_t frame = 0;
};
Clock g_clock;
}  // namespace

namespace Time {
double time() { return g_clock.time; }
float deltaTime() { return g_clock.dt; }
float unscaledDeltaTime() { return g_clock.udt; }
double unscaledTime() { return g_clock.unscaled; }
float timeScale() { return g_clock.scale; }
void SetTimeScale(float s) { g_clock.scale = s < 0 ? 0 : s; }
float speed() { return g_clock.speed; }
void SetSpeed(float s) { g_clock.speed = s < 0 ? 0 : s; }
int64_t frameCount() { return g_clock.frame; }
void BeginFrame(float udt) {
    g_clock.udt = udt;
    g_clock.dt = udt * g_clock.scale * g_clock.speed;
    g_clock.unscaled += udt;
    g_clock.time += g_clock.dt;
    ++g_clock.frame;
}
void Reset() { g_clock = Clock{}; }
}  // namespace Time
