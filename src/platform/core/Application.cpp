/*
 * Keeps app identity, screen size and the random generator as process-wide values behind plain
 * functions. Quit only raises a flag, which stays up until ClearQuit.
 */
#include "platform/core/Application.h"

#include <random>

namespace {
std::string g_productName, g_identifier, g_dataFolder = "app";
bool g_quit = false;
int g_fps = -1;
int g_w = 1080, g_h = 1920;
float g_dpi = 420;
// The fixed seed makes the sequence repeat from run to run unless InitState changes it.
std::mt19937 g_rng(1);
}  // namespace

namespace Application {
void SetIdentity(const std::string& productName, const std::string& identifier, const std::string& dataFolder) {
    g_productName = productName;
    g_identifier = identifier;
    g_dataFolder = dataFolder.empty() ? "app" : dataFolder;
}
// The pointer is good only until the next SetIdentity.
const char* productName() { return g_productName.c_str(); }
const char* identifier() { return g_identifier.c_str(); }
const std::string& dataFolder() { return g_dataFolder; }
void Quit() { g_quit = true; }
bool quitRequested() { return g_quit; }
void ClearQuit() { g_quit = false; }
int targetFrameRate() { return g_fps; }
void SetTargetFrameRate(int fps) { g_fps = fps; }
bool isDebugBuild() {
#ifdef BRIMLY_AUTHORING
    return true;
#else
    return false;
#endif
}
}  // namespace Application

namespace Screen {
int width() { return g_w; }
int height() { return g_h; }
float dpi() { return g_dpi; }
void Set(int w, int h, float d) {
    g_w = w;
    g_h = h;
    g_dpi = d;
}
}  // namespace Screen

namespace Random {
void InitState(uint32_t seed) { g_rng.seed(seed); }
float Range(float a, float b) { return std::uniform_real_distribution<float>(a, b)(g_rng); }
// The distribution includes both ends, hence b - 1: Range(0, 3) yields 0, 1 or 2. An empty range
// such as (3, 3) returns a, as the distribution needs ordered bounds.
int Range(int a, int b) { return b <= a ? a : std::uniform_int_distribution<int>(a, b - 1)(g_rng); }
float value() { return Range(0.0f, 1.0f); }
}  // namespace Random
