#include "platform/render/RenderSystem.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/WaterRenderer.h"
#include "platform/storage/FileIO.h"

namespace {
struct State {
    RenderSystem* system = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen: the software renderer's own (unused) output
    SDL_Texture* frame = nullptr;    // offscreen: the frame everything is drawn into
    bool offscreen = false, ownsVideo = false, drewThisFrame = false;
    int width = 0, height = 0;
};
State g;

Uint8 ToByte(float v) { return (Uint8)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void UpdateScreenFromRenderer() {
    int w = 0, h = 0;
    if (g.offscreen) {
        w = g.width;
        h = g.height;
    } else if (SDL_GetRendererOutputSize(g.renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        SDL_GetWindowSize(g.window, &w, &h);
    }
    g.width = w;
    g.height = h;
    float dpi = Screen::dpi();
    if (g.window) {
        float d = 0;
        int display = SDL_GetWindowDisplayIndex(g.window);
        if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &d, nullptr, nullptr) == 0 && d > 0) dpi = d;
    }
    Screen::Set(w, h, dpi);
}
}  // namespace

bool RenderSystem::CreateOffscreen(int width, int height) {
    SDL_Texture* frame = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!frame) {
        Debug::LogError(std::string("RenderSystem: cannot create a ") + std::to_string(width) + "x" + std::to_string(height) +
                        " frame: " + SDL_GetError());
        return false;
    }
    if (g.frame) SDL_DestroyTexture(g.frame);
    g.frame = frame;
    SDL_SetRenderTarget(g.renderer, g.frame);
    g.width = width;
    g.height = height;
    UpdateScreenFromRenderer();
    return true;
}

bool RenderSystem::Init(bool headless, int width, int height, const char* title) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("RenderSystem::Init: size " + std::to_string(width) + "x" + std::to_string(height) +
                          " is not positive; using 1080x1920");
        width = 1080;
        height = 1920;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = headless || (driver && std::strcmp(driver, "dummy") == 0) ||
                           (!driver && SDL_getenv("SDL_VIDEODRIVER") && std::strcmp(SDL_getenv("SDL_VIDEODRIVER"), "dummy") == 0);
    if (g.renderer && offscreen && g.offscreen) return CreateOffscreen(width, height);
    if (g.renderer) Shutdown();

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    g.offscreen = offscreen;
    if (offscreen) {
        g.surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        g.renderer = g.surface ? SDL_CreateSoftwareRenderer(g.surface) : nullptr;
        if (!g.renderer || !CreateOffscreen(width, height)) {
            Debug::LogError(std::string("RenderSystem::Init: no software renderer: ") + SDL_GetError());
            Shutdown();
            return false;
        }
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                Debug::LogError(std::string("RenderSystem::Init: no video: ") + SDL_GetError());
                return false;
            }
            g.ownsVideo = true;
        }
        // Halve the window until it fits the desktop; the game lays itself out for whatever size results.
        int ww = width, wh = height;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
            while ((ww > usable.w || wh > usable.h) && ww > 64 && wh > 64) ww /= 2, wh /= 2;
        g.window = SDL_CreateWindow(title ? title : Application::productName(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    ww, wh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!g.window) {
            Debug::LogError(std::string("RenderSystem::Init: no window: ") + SDL_GetError());
            Shutdown();
            return false;
        }
        g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!g.renderer) {
            Debug::LogWarning(std::string("RenderSystem::Init: no accelerated renderer (") + SDL_GetError() +
                              "); drawing in software");
            g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!g.renderer) {
            Debug::LogError(std::string("RenderSystem::Init: no renderer: ") + SDL_GetError());
            Shutdown();
            return false;
        }
        UpdateScreenFromRenderer();
    }
    SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
    g.system = new RenderSystem();
    Engine::AddSystem(g.system);
    return true;
}

void RenderSystem::Shutdown() {
    if (g.system) {
        Engine::RemoveSystem(g.system);
        delete g.system;
    }
    Texture::ReleaseAll();
    WaterRenderer::Release();
    if (g.frame) SDL_DestroyTexture(g.frame);
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    if (g.surface) SDL_FreeSurface(g.surface);
    if (g.window) SDL_DestroyWindow(g.window);
    if (g.ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g = State{};
}

bool RenderSystem::initialized() { return g.renderer != nullptr; }
SDL_Renderer* RenderSystem::renderer() { return g.renderer; }
SDL_Window* RenderSystem::window() { return g.window; }
int RenderSystem::frameWidth() { return g.width; }
int RenderSystem::frameHeight() { return g.height; }

void RenderSystem::OnResize(int width, int height) {
    if (!g.renderer) return;
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("RenderSystem::OnResize: ignoring size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    if (g.offscreen) {
        if (width != g.width || height != g.height) CreateOffscreen(width, height);
        return;
    }
    UpdateScreenFromRenderer();
}

void RenderSystem::Render() {
    if (!g.renderer) return;
    if (g.offscreen) SDL_SetRenderTarget(g.renderer, g.frame);
    SDL_RenderSetClipRect(g.renderer, nullptr);
    Camera* mainCam = Camera::main();
    Color bg = mainCam ? mainCam->backgroundColor : Color::black();
    SDL_SetRenderDrawColor(g.renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(g.renderer);

    const int liquid = LayerMask::NameToLayer("Liquid");
    const auto& renderers = Renderer::Sorted();
    for (Camera* cam : Camera::Sorted()) {
        bool waterDrawn = !cam->DrawsLayer(liquid);
        for (Renderer* r : renderers) {
            if (!waterDrawn && r->sortingOrder > WaterRenderer::sortingOrder) {
                WaterRenderer::Draw(*cam);
                waterDrawn = true;
            }
            if (cam->DrawsLayer(r->gameObject()->layer)) r->Draw(*cam);
        }
        if (!waterDrawn) WaterRenderer::Draw(*cam);
    }
    g.drewThisFrame = true;
}

void RenderSystem::EndOfFrame() {
    if (g.renderer && g.window && g.drewThisFrame) SDL_RenderPresent(g.renderer);
    g.drewThisFrame = false;
}

bool RenderSystem::ReadPixels(Image& out) { return ReadPixels(0, 0, g.width, g.height, out); }

bool RenderSystem::ReadPixels(int x, int y, int w, int h, Image& out) {
    if (!g.renderer) {
        Debug::LogError("RenderSystem::ReadPixels: no renderer");
        out = Image();
        return false;
    }
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(g.width, x + w), y1 = std::min(g.height, y + h);
    if (x1 <= x0 || y1 <= y0) {
        Debug::LogError("RenderSystem::ReadPixels: region " + std::to_string(x) + "," + std::to_string(y) + " " +
                        std::to_string(w) + "x" + std::to_string(h) + " lies outside the frame");
        out = Image();
        return false;
    }
    if (x0 != x || y0 != y || x1 - x0 != w || y1 - y0 != h)
        Debug::LogWarning("RenderSystem::ReadPixels: region clipped to the frame");
    const int rw = x1 - x0, rh = y1 - y0;
    if (g.offscreen) SDL_SetRenderTarget(g.renderer, g.frame);
    SDL_Rect rect{x0, g.height - y1, rw, rh};
    std::vector<uint8_t> top((size_t)rw * rh * 4);
    if (SDL_RenderReadPixels(g.renderer, &rect, SDL_PIXELFORMAT_RGBA32, top.data(), rw * 4) != 0) {
        Debug::LogError(std::string("RenderSystem::ReadPixels: ") + SDL_GetError());
        out = Image();
        return false;
    }
    out = Image(rw, rh);
    uint8_t* dst = out.Data().data();
    for (int row = 0; row < rh; ++row) {
        uint8_t* d = dst + (size_t)row * rw * 4;
        std::memcpy(d, top.data() + (size_t)(rh - 1 - row) * rw * 4, (size_t)rw * 4);
        for (int i = 0; i < rw; ++i) d[i * 4 + 3] = 255;  // the frame is opaque
    }
    return true;
}

bool RenderSystem::SaveScreenshotPNG(const std::string& path) {
    Image frame;
    if (!ReadPixels(frame)) return false;
    std::vector<uint8_t> png = ImageCodec::EncodePNG(frame);
    if (png.empty()) return false;
    return FileIO::WriteAllBytes(path, png);
}
