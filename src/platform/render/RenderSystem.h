#pragma once
/// Owns the window and renderer, and draws the world each frame: cameras by depth, renderers by sorting order, the water.
#include <string>

#include "platform/core/Engine.h"

class Image;
struct SDL_Renderer;
struct SDL_Window;

class RenderSystem : public EngineSystem {
public:
    /// Creates the renderer and registers the system with the engine. Headless (or under the dummy video
    /// driver) it draws with the software renderer into an offscreen frame of width × height pixels; otherwise a
    /// resizable window is opened, scaled down by halves until it fits the desktop. Calling it again replaces
    /// the previous renderer (textures made before are lost) unless only the size changes.
    static bool Init(bool headless, int width, int height, const char* title);
    static void Shutdown();
    static bool initialized();
    /// The window or offscreen frame changed size (window events pass the window size; the drawable is queried).
    static void OnResize(int width, int height);

    static SDL_Renderer* renderer();
    static SDL_Window* window();
    /// Frame size in pixels (equals Screen::width()/height() once initialised).
    static int frameWidth();
    static int frameHeight();

    /// The frame drawn so far (this frame's before it is presented), rows bottom-up.
    static bool ReadPixels(Image& out);
    /// A region of it: (x, y) is the lower-left corner in pixels from the bottom-left; clipped to the frame.
    static bool ReadPixels(int x, int y, int w, int h, Image& out);
    /// Writes the current frame as a PNG file.
    static bool SaveScreenshotPNG(const std::string& path);

    int order() const override { return 100; }
    void Render() override;
    void EndOfFrame() override;

private:
    static bool CreateOffscreen(int width, int height);
};
