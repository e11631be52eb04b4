#pragma once
/// Boots and stops every platform service: window and renderer, physics, UI, sound, input, storage.
#include <string>
#include <vector>

#include "platform/render/RendererChoice.h"

/// What the game boots the platform with.
struct PlatformOptions {
    bool headless = false;
    int width = 1080, height = 1920;  // the screen; a window may be shown smaller unless sizeGiven
    bool sizeGiven = false;
    unsigned seed = 1;
    std::string assetsPath;
    bool silent = false;                         // no audio device at all (tools); sound state is still tracked
    RendererMode renderer = RendererMode::Auto;  // what a window draws with
    std::string windowSettingsPath;              // where the window's size is remembered between runs; empty: nowhere
    std::vector<std::string> decodeAhead;        // pictures to decode while the window opens (Texture::DecodeAhead)
};

namespace Platform {
/// Opens the asset package (unless the same one is open already), starts decoding the pictures asked for ahead,
/// then SDL, the renderer, physics, UI and sound; false (logged) when the package, SDL or the renderer cannot start.
bool Init(const PlatformOptions& o);
void Shutdown();
/// Writes a PNG of the frame being drawn now (the engine draws this frame for it).
void RequestScreenshot(const std::string& path);
/// The frame rate a window is paced to when the game sets none.
constexpr int kDefaultFrameRate = 60;
/// Sleeps until the next frame of the target rate is due, then gives the seconds since the last frame
/// (capped at 0.1). Runs in a window only; headless runs step exactly 1/60 s without waiting.
float RealFrameSeconds();
}  // namespace Platform
