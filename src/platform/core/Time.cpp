#include "platform/core/Time.h"

namespace {
double g_time = 0, g_unscaled = 0;
float g_dt = 0, g_udt = 0, g_scale = 1, g_speed = 1;
int64_t g_frame = 0;
}  // namespace

namespace Time {
double time() { return g_time; }
float deltaTime() { return g_dt; }
float unscaledDeltaTime() { return g_udt; }
double unscaledTime() { return g_unscaled; }
float timeScale() { return g_scale; }
void SetTimeScale(float s) { g_scale = s < 0 ? 0 : s; }
float speed() { return g_speed; }
void SetSpeed(float s) { g_speed = s < 0 ? 0 : s; }
int64_t frameCount() { return g_frame; }
void BeginFrame(float udt) {
    g_udt = udt;
    g_dt = udt * g_scale * g_speed;
    g_unscaled += udt;
    g_time += g_dt;
    ++g_frame;
}
void Reset() {
    g_time = g_unscaled = 0;
    g_dt = g_udt = 0;
    g_scale = g_speed = 1;
    g_frame = 0;
}
}  // namespace Time
