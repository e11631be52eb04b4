#pragma once
/// Owns the window and renderer, and draws the world each frame: cameras by depth, renderers by sorting order, the
/// water.
#include <cstdint>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/RendererChoice.h"

class Image;
struct SDL_Renderer;
struct SDL_Window;

class RenderSystem : public EngineSystem {
public:
    /// The smallest window a player can drag it to, in pixels.
    static constexpr int kMinWindowWidth = 270, kMinWindowHeight = 480;

    /// Creates the renderer and registers the system with the engine. Headless (or under the dummy video
    /// driver) it draws with the software renderer into an offscreen picture of width × height pixels; otherwise a
    /// resizable window is opened, scaled down by halves until it fits the desktop. Either way the game draws
    /// into a portrait frame letterboxed inside it (see Letterbox). Calling it again replaces the previous
    /// renderer (textures made before are lost) unless only the size changes.
    static bool Init(bool headless, int width, int height, const char* title);
    /// Which renderer the next window draws with (RendererChoice; auto unless a setting forces one).
    static void SetRendererMode(RendererMode mode);
    static void Shutdown();
    static bool initialized();
    /// The window or offscreen picture changed size (window events pass the window size; the drawable is queried).
    static void OnResize(int width, int height);
    /// The window's picture was lost or hidden (exposed, restored, resized): the next frame is drawn in full.
    static void Invalidate();
    /// Switches the window between fullscreen (the desktop's size) and windowed.
    static void ToggleFullscreen();
    static bool fullscreen();
    /// Gives the window this size in pixels (leaving fullscreen first); headless it does nothing.
    static void SetWindowSize(int width, int height);
    /// The window's size in pixels, fullscreen or not the size it has as a window (fullscreen, the one it goes back
    /// to); headless, the offscreen picture's.
    static void WindowSize(int& width, int& height);
    /// Writes a PNG of what the player sees at the end of the frame being drawn (frame and bars).
    static void RequestScreenshot(const std::string& path);

    /// The pixel format pictures are made in (an SDL_PIXELFORMAT_*): in a window drawn in software the
    /// window's own layout with alpha, so drawing them converts nothing; else RGBA32.
    static uint32_t textureFormat();
    static SDL_Renderer* renderer();
    static SDL_Window* window();
    /// Frame size in pixels, bars left out (equals Screen::width()/height() once initialised).
    static int frameWidth();
    static int frameHeight();

    /// The frame drawn so far (this frame's before it is presented, without bars), rows bottom-up.
    static bool ReadPixels(Image& out);
    /// A region of it: (x, y) is the lower-left corner in pixels from the bottom-left; clipped to the frame.
    static bool ReadPixels(int x, int y, int w, int h, Image& out);
    /// Writes what the player sees (the frame with its bars) as a PNG file.
    static bool SaveScreenshotPNG(const std::string& path);

    SystemOrder order() const override { return SystemOrder::Render; }
    void Render() override;
    void EndOfFrame() override;

private:
    static bool CreateOffscreen(int width, int height);
};
