#pragma once
/// Boots and stops every platform service: window and renderer, physics, UI, sound, input, storage.
#include <string>

struct PlatformOptions {
    bool headless = false;
    int width = 1080, height = 1920;  // the screen; a window may be shown smaller unless sizeGiven
    bool sizeGiven = false;
    unsigned seed = 1;
    std::string assetsPath;
    bool silent = false;  // no audio device at all (tools); sound state is still tracked
};

namespace Platform {
bool Init(const PlatformOptions& o);
void Shutdown();
/// Writes a PNG of the frame being drawn now (the engine draws this frame for it).
void RequestScreenshot(const std::string& path);
/// Seconds since the last frame in a window, paced to the target frame rate and capped at 0.1.
float RealFrameSeconds();
}  // namespace Platform
