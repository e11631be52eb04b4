#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/BackdropCache.h"
#include "platform/render/Camera.h"
#include "platform/render/DisplayLoss.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/Sprite.h"
#include "platform/render/WaterRenderer.h"
#include "platform/storage/FileIO.h"

namespace {
struct State {
    RenderSystem* system = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen: the software renderer's own (unused) output
    SDL_Texture* frame = nullptr;    // the portrait frame everything is drawn into; none while `direct`
    SDL_Texture* output = nullptr;   // offscreen and letterboxed: the frame with its bars, as a window would show it
    bool offscreen = false, ownsVideo = false, drewThisFrame = false;
    bool direct = false;        // a window drawn in software without bars: the window's own picture is the frame
    int width = 0, height = 0;  // the frame
    int outW = 0, outH = 0;     // the window's drawable or the offscreen picture
    int frameTexW = 0, frameTexH = 0, outputTexW = 0, outputTexH = 0;
    Color barColor = Color::black();
    uint64_t signature = 0;  // of the frame on screen
    bool hasSignature = false, forceDraw = true;
    bool fullscreen = false;
    SDL_Rect windowed{};  // where the window was before it went fullscreen
    std::vector<std::string> screenshots;
};
State g;
RendererMode g_mode = RendererMode::Auto;
// BRIMLY_FRAME_LOG=FILE: a line for every frame a window presents, for the windowed benchmarks.
std::FILE* g_frameLog = nullptr;

void LogPresent() {
    if (!g_frameLog) return;
    const auto now = std::chrono::steady_clock::now();
    const double at = std::chrono::duration<double>(now.time_since_epoch()).count();
    const double work = std::chrono::duration<double, std::milli>(now - Engine::frameStart()).count();
    const double cpu = 1000 * (Engine::ThreadSeconds() - Engine::frameStartThreadSeconds());
    std::fprintf(g_frameLog, "present %.6f work_ms %.3f droplets %d cpu_ms %.3f\n", at, work,
                 WaterRenderer::dropletCount(), cpu);
}

// The OpenGL renderer's name for a window made for OpenGL, from a context made and dropped for the question.
std::string OpenGLRenderer(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    std::string out = name ? reinterpret_cast<const char*>(name) : "";
    SDL_GL_DeleteContext(context);
    return out;
}

Uint8 BarByte(float v) { return (Uint8)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool WindowInSoftware() {
    SDL_RendererInfo info{};
    return g.window && g.renderer && SDL_GetRendererInfo(g.renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE);
}

// A window drawn in software takes the frame in its own pixel format: copying it in is then a plain copy of
// rows, where a conversion of every pixel of a 1080 x 1920 frame cost more than drawing it.
Uint32 FrameFormat() {
    if (!WindowInSoftware()) return SDL_PIXELFORMAT_RGBA32;
    const Uint32 f = SDL_GetWindowPixelFormat(g.window);
    if (f == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(f) || SDL_BYTESPERPIXEL(f) != 4)
        return SDL_PIXELFORMAT_RGBA32;
    return f;
}

// Pictures in the frame's layout with alpha, so that drawing one is a blend (or copy) without a conversion.
Uint32 PictureFormat() {
    switch (FrameFormat()) {
        case SDL_PIXELFORMAT_RGB888:
        case SDL_PIXELFORMAT_ARGB8888:
            return SDL_PIXELFORMAT_ARGB8888;
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888:
            return SDL_PIXELFORMAT_ABGR8888;
        default:
            return SDL_PIXELFORMAT_RGBA32;
    }
}

SDL_Texture* MakeTarget(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(g.renderer, FrameFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t)
        Debug::LogError("RenderSystem: cannot create a " + std::to_string(w) + "x" + std::to_string(h) +
                        " frame: " + SDL_GetError());
    return t;
}

// Keeps `tex` a target of w x h, remaking it only when its size changed; false when it cannot be made.
bool FitTarget(SDL_Texture*& tex, int& texW, int& texH, int w, int h) {
    if (tex && texW == w && texH == h) return true;
    // The new texture is made before the old one goes, so a failure leaves the old texture and its
    // sizes in place.
    SDL_Texture* t = MakeTarget(w, h);
    if (!t) return false;
    if (tex) SDL_DestroyTexture(tex);
    tex = t;
    texW = w;
    texH = h;
    return true;
}

// A software window's picture is shared memory that the first frame's drawing would fault in page by page (5 to 7 ms
// at 1080 x 1920): a thread of its own faults it in while the first scene is built. It writes no pixel.
// Joined at the latest when it goes, so a run that exits from anywhere never ends on a thread still running.
struct Prefault {
    std::thread thread;
    void Join() {
        if (thread.joinable()) thread.join();
    }
    ~Prefault() { Join(); }
};
Prefault g_prefault;

void PrefaultWindowPicture() {
    g_prefault.Join();
#ifdef MADV_POPULATE_WRITE
    if (!WindowInSoftware()) return;
    SDL_Surface* picture = SDL_GetWindowSurface(g.window);
    if (!picture || !picture->pixels) return;
    const uintptr_t page = 4096, at = reinterpret_cast<uintptr_t>(picture->pixels);
    const uintptr_t start = at & ~(page - 1);
    const size_t bytes = at + static_cast<size_t>(picture->pitch) * static_cast<size_t>(picture->h) - start;
    // A kernel without this advice refuses it, and the frame faults the pages in as before.
    g_prefault.thread =
        std::thread([start, bytes] { madvise(reinterpret_cast<void*>(start), bytes, MADV_POPULATE_WRITE); });
#endif
}

void JoinPrefault() { g_prefault.Join(); }

// A window frame that would look like the one on screen is not drawn again: an idle menu costs almost nothing.
bool FrameUnchanged() {
    if (!g.window) return false;
    // Nobody sees a hidden or minimised window, so nothing is drawn for it.
    if (SDL_GetWindowFlags(g.window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) {
        // The next frame after the window shows again must be drawn, even if its signature matches
        // the last one.
        g.forceDraw = true;
        return true;
    }
    // Runs the render systems with Graphics collecting a signature; Render sees signing() and
    // leaves the frame, the bar colour and drewThisFrame alone.
    Graphics::BeginSignature();
    Engine::RenderSystems();
    uint64_t sig = Graphics::EndSignature();
    // The old signature must be compared before it is replaced below. A forced draw still stores
    // the new one, so the frame after it can be skipped.
    const bool same = !g.forceDraw && g.hasSignature && sig == g.signature;
    g.signature = sig;
    g.hasSignature = true;
    g.forceDraw = false;
    return same;
}

// Sizes the frame to the output's letterbox and (re)makes the textures whose size changed.
bool LayOutFrame() {
    Letterbox::SetOutput(g.outW, g.outH);
    PixelRect f = Letterbox::frame();
    const bool bars = f.w != g.outW || f.h != g.outH;
    // A window drawn in software and filled by the frame is drawn straight into: a frame texture would cost a
    // copy of every pixel before each present, and the memory of a whole frame.
    g.direct = !g.offscreen && !bars && WindowInSoftware();
    if (g.direct) {
        if (g.frame) SDL_DestroyTexture(g.frame);
        g.frame = nullptr;
        g.frameTexW = g.frameTexH = 0;
    } else if (!FitTarget(g.frame, g.frameTexW, g.frameTexH, f.w, f.h)) {
        return false;
    }
    if (g.offscreen && bars) {
        if (!FitTarget(g.output, g.outputTexW, g.outputTexH, g.outW, g.outH)) return false;
    } else if (g.output && !bars) {
        SDL_DestroyTexture(g.output);
        g.output = nullptr;
    }
    SDL_SetRenderTarget(g.renderer, g.frame);
    g.width = f.w;
    g.height = f.h;
    g.forceDraw = true;
    return true;
}

// Finds the output size, lays the frame out in it again, and gives Screen the frame's size without
// the bars. Layout failure is not returned, so callers that care check g.frame or call LayOutFrame
// themselves first.
void UpdateScreenFromRenderer() {
    int w = 0, h = 0;
    if (g.offscreen) {
        w = g.outW;
        h = g.outH;
    } else {
        // The renderer reports its target's size while one is set: ask with the window as the target.
        SDL_Texture* target = SDL_GetRenderTarget(g.renderer);
        SDL_SetRenderTarget(g.renderer, nullptr);
        if (SDL_GetRendererOutputSize(g.renderer, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(g.window, &w, &h);
        SDL_SetRenderTarget(g.renderer, target);
    }
    // At least one pixel each way, because textures of size zero cannot be made.
    g.outW = std::max(1, w);
    g.outH = std::max(1, h);
    LayOutFrame();
    // The value Screen already has stays in use when the display reports no density.
    float dpi = Screen::dpi();
    if (g.window) {
        float d = 0;
        int display = SDL_GetWindowDisplayIndex(g.window);
        if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &d, nullptr, nullptr) == 0 && d > 0) dpi = d;
    }
    Screen::Set(g.width, g.height, dpi);
}

// The frame, with bars of the scene's backdrop colour beside it when the output is not portrait, into the
// window's back buffer or the offscreen picture.
void Compose() {
    PixelRect f = Letterbox::frame();
    const bool bars = f.w != g.outW || f.h != g.outH;
    if ((g.offscreen && !bars) || g.direct) return;  // the frame is the picture
    SDL_SetRenderTarget(g.renderer, g.offscreen ? g.output : nullptr);
    SDL_RenderSetClipRect(g.renderer, nullptr);
    SDL_SetRenderDrawColor(g.renderer, BarByte(g.barColor.r), BarByte(g.barColor.g), BarByte(g.barColor.b), 255);
    SDL_RenderClear(g.renderer);
    SDL_SetTextureBlendMode(g.frame, SDL_BLENDMODE_NONE);
    SDL_Rect dst{f.x, f.y, f.w, f.h};
    SDL_RenderCopy(g.renderer, g.frame, nullptr, &dst);
}

// What the player sees now, rows top-down: the composed output.
bool ReadOutput(std::vector<uint8_t>& top, int& w, int& h) {
    PixelRect f = Letterbox::frame();
    const bool bars = f.w != g.outW || f.h != g.outH;
    w = g.outW;
    h = g.outH;
    SDL_SetRenderTarget(g.renderer, g.offscreen ? (bars ? g.output : g.frame) : nullptr);
    top.resize((size_t)w * h * 4);
    bool ok = SDL_RenderReadPixels(g.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4) == 0;
    if (!ok) Debug::LogError(std::string("RenderSystem: cannot read the picture: ") + SDL_GetError());
    SDL_SetRenderTarget(g.renderer, g.frame);
    return ok;
}

// Calls f(i, draw) for each of the world's draws in order: cameras by depth, renderers by sorting order, the water
// where its order puts it. The same list whether signing or drawing, so a draw's place identifies it in both.
void EachWorldDraw(const std::function<void(int, const std::function<void()>&)>& f) {
    const int liquid = WaterRenderer::layer;
    const auto& renderers = Renderer::Sorted();
    int i = 0;
    for (Camera* cam : Camera::Sorted()) {
        bool waterDrawn = !cam->DrawsLayer(liquid);
        for (Renderer* r : renderers) {
            if (!waterDrawn && r->sortingOrder > WaterRenderer::sortingOrder) {
                f(i++, [cam] { WaterRenderer::Draw(*cam); });
                waterDrawn = true;
            }
            f(i++, [cam, r] {
                if (cam->DrawsLayer(r->gameObject()->layer)) r->Draw(*cam);
            });
        }
        if (!waterDrawn) f(i++, [cam] { WaterRenderer::Draw(*cam); });
    }
}
}  // namespace

// LayOutFrame runs first for its result, which UpdateScreenFromRenderer drops. The second layout
// finds textures of the right size, so what remains is to update Screen.
bool RenderSystem::CreateOffscreen(int width, int height) {
    g.outW = width;
    g.outH = height;
    if (!LayOutFrame()) return false;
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
    const bool offscreen =
        headless || (driver && std::strcmp(driver, "dummy") == 0) ||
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
        const bool probe = g_mode == RendererMode::Auto && RendererChoice::GpuDevicePresent();
        g.window =
            SDL_CreateWindow(title ? title : Application::productName(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             ww, wh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (probe ? SDL_WINDOW_OPENGL : 0));
        if (!g.window) {
            Debug::LogError(std::string("RenderSystem::Init: no window: ") + SDL_GetError());
            Shutdown();
            return false;
        }
        SDL_SetWindowMinimumSize(g.window, kMinWindowWidth, kMinWindowHeight);
        const RendererChoice choice = RendererChoice::Choose(g_mode, probe, [] { return OpenGLRenderer(g.window); });
        if (!choice.software) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
            g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!g.renderer)
                Debug::LogWarning(std::string("RenderSystem::Init: no accelerated renderer (") + SDL_GetError() +
                                  "); drawing in software");
        }
        if (!g.renderer) {
            // Straight into the window's own picture: through an OpenGL texture a software OpenGL costs more
            // than the drawing.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            g.renderer = SDL_CreateRenderer(g.window, -1, SDL_RENDERER_SOFTWARE);
            // No vsync to wait for here, and SDL would imitate one with a sleep of its own: the pacer paces.
            if (g.renderer) SDL_RenderSetVSync(g.renderer, 0);
        }
        if (g.renderer) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(g.renderer, &info);
            Debug::Log(std::string("RenderSystem: drawing with the ") + (info.name ? info.name : "?") + " renderer" +
                       ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " and vsync" : "") + ": " + choice.why);
        }
        if (!g.renderer) {
            Debug::LogError(std::string("RenderSystem::Init: no renderer: ") + SDL_GetError());
            Shutdown();
            return false;
        }
        UpdateScreenFromRenderer();
        if (!g.frame && !g.direct) {
            Shutdown();
            return false;
        }
        PrefaultWindowPicture();
    }
    SDL_SetRenderDrawBlendMode(g.renderer, SDL_BLENDMODE_BLEND);
    if (const char* log = SDL_getenv("BRIMLY_FRAME_LOG"); log && *log && g.window && !g_frameLog) {
        g_frameLog = std::fopen(log, "w");
        if (!g_frameLog) Debug::LogWarning(std::string("RenderSystem: cannot write the frame log ") + log);
    }
    g.system = new RenderSystem();
    Engine::AddSystem(g.system);
    Engine::SetFrameUnchangedTest(g.window ? std::function<bool()>(FrameUnchanged) : nullptr);
    return true;
}

void RenderSystem::Shutdown() {
    JoinPrefault();
    Engine::SetFrameUnchangedTest(nullptr);
    if (g_frameLog) std::fclose(g_frameLog);
    g_frameLog = nullptr;
    if (g.system) {
        Engine::RemoveSystem(g.system);
        delete g.system;
    }
    Texture::ReleaseAll();
    WaterRenderer::Release();
    BackdropCache::Release();
    if (g.frame) SDL_DestroyTexture(g.frame);
    if (g.output) SDL_DestroyTexture(g.output);
    // A window whose display is gone is not taken down: SDL would wait for ever for the display to say it is
    // hidden. The window and its renderer go with the process, which ends after this shutdown.
    const bool displayGone = g.window && DisplayLoss::Lost();
    if (g.renderer && !displayGone) SDL_DestroyRenderer(g.renderer);
    if (g.surface) SDL_FreeSurface(g.surface);
    if (g.window && !displayGone) SDL_DestroyWindow(g.window);
    if (g.ownsVideo && !displayGone) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g = State{};
    Letterbox::SetOutput(1080, 1920);
}

void RenderSystem::SetRendererMode(RendererMode mode) { g_mode = mode; }
uint32_t RenderSystem::textureFormat() { return g.renderer ? PictureFormat() : (uint32_t)SDL_PIXELFORMAT_RGBA32; }

bool RenderSystem::initialized() { return g.renderer != nullptr; }
SDL_Renderer* RenderSystem::renderer() { return g.renderer; }
SDL_Window* RenderSystem::window() { return g.window; }
int RenderSystem::frameWidth() { return g.width; }
int RenderSystem::frameHeight() { return g.height; }

void RenderSystem::OnResize(int width, int height) {
    if (!g.renderer) return;
    if (width <= 0 || height <= 0) {
        Debug::LogWarning("RenderSystem::OnResize: ignoring size " + std::to_string(width) + "x" +
                          std::to_string(height));
        return;
    }
    if (g.offscreen) {
        // The same size again needs no work; a new one keeps the renderer and remakes only the
        // target textures.
        if (width != g.outW || height != g.outH) CreateOffscreen(width, height);
        return;
    }
    // Window managers keep to the minimum size; without one the window is put back to it here.
    if (!fullscreen() && (width < kMinWindowWidth || height < kMinWindowHeight))
        SDL_SetWindowSize(g.window, std::max(width, kMinWindowWidth), std::max(height, kMinWindowHeight));
    // The arguments serve only the checks above: the drawable's size is asked of the renderer,
    // since on high-density displays it differs from the window's.
    UpdateScreenFromRenderer();
}

void RenderSystem::Invalidate() { g.forceDraw = true; }

void RenderSystem::SetWindowSize(int width, int height) {
    if (!g.window) return;
    if (g.fullscreen) ToggleFullscreen();
    SDL_SetWindowSize(g.window, std::max(width, kMinWindowWidth), std::max(height, kMinWindowHeight));
    UpdateScreenFromRenderer();
}

void RenderSystem::WindowSize(int& width, int& height) {
    if (g.window && g.fullscreen) {
        width = g.windowed.w;
        height = g.windowed.h;
        return;
    }
    if (g.window) {
        SDL_GetWindowSize(g.window, &width, &height);
        return;
    }
    width = frameWidth();
    height = frameHeight();
}

void RenderSystem::ToggleFullscreen() {
    if (!g.window) return;
    // A borderless window over the whole display: it needs no help from a window manager, and leaving it
    // puts the window back where and as large as it was.
    if (!g.fullscreen) {
        int display = std::max(0, SDL_GetWindowDisplayIndex(g.window));
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0) {
            Debug::LogWarning(std::string("RenderSystem: no display size for fullscreen: ") + SDL_GetError());
            return;
        }
        // Position and size must be saved before the border goes and the window moves, or leaving
        // fullscreen would restore the wrong place.
        SDL_GetWindowPosition(g.window, &g.windowed.x, &g.windowed.y);
        SDL_GetWindowSize(g.window, &g.windowed.w, &g.windowed.h);
        g.fullscreen = true;
        SDL_SetWindowBordered(g.window, SDL_FALSE);
        SDL_SetWindowPosition(g.window, bounds.x, bounds.y);
        SDL_SetWindowSize(g.window, bounds.w, bounds.h);
        SDL_RaiseWindow(g.window);
    } else {
        g.fullscreen = false;
        SDL_SetWindowBordered(g.window, SDL_TRUE);
        SDL_SetWindowSize(g.window, g.windowed.w, g.windowed.h);
        SDL_SetWindowPosition(g.window, g.windowed.x, g.windowed.y);
    }
    // The drawable has a new shape, so the frame and its bars are laid out again at once.
    UpdateScreenFromRenderer();
}

bool RenderSystem::fullscreen() { return g.window && g.fullscreen; }

// Only queued here: the picture is complete once EndOfFrame has composed it.
void RenderSystem::RequestScreenshot(const std::string& path) { g.screenshots.push_back(path); }

void RenderSystem::Render() {
    if (!g.renderer) return;
    const bool dry = Graphics::signing();  // only signing what would be drawn
    Camera* mainCam = Camera::main();
    Color bg = mainCam ? mainCam->backgroundColor : Color::black();
    if (dry) {
        const int frame[2] = {g.width, g.height};
        Graphics::Sign(frame, sizeof frame);
        Graphics::Sign(&bg, sizeof bg);
        BackdropCache::BeginSigning();
        EachWorldDraw([](int, const std::function<void()>& draw) {
            draw();
            BackdropCache::Signed(Graphics::signatureSoFar());
        });
        return;
    }
    g.barColor = bg;
    // The first draws that have stayed the same come from the backdrop's picture.
    const int held = BackdropCache::Start(g.renderer, g.frame, g.width, g.height, FrameFormat(), BarByte(bg.r),
                                          BarByte(bg.g), BarByte(bg.b), [](int first) {
                                              EachWorldDraw([first](int i, const std::function<void()>& draw) {
                                                  if (i < first) draw();
                                              });
                                          });
    EachWorldDraw([held](int i, const std::function<void()>& draw) {
        if (i >= held) draw();
    });
    g.drewThisFrame = true;
}

void RenderSystem::EndOfFrame() {
    if (g.renderer && g.drewThisFrame) {
        Compose();
        for (auto& p : g.screenshots) {
            if (SaveScreenshotPNG(p))
                Debug::Log("screenshot written to " + p);
            else
                Debug::LogError("screenshot could not be written to " + p);
        }
        if (g.window) {
            SDL_RenderPresent(g.renderer);
            LogPresent();
            JoinPrefault();  // done by the first present
        }
        SDL_SetRenderTarget(g.renderer, g.frame);
    }
    g.screenshots.clear();
    g.drewThisFrame = false;
    BackdropCache::EndFrame();
}

bool RenderSystem::ReadPixels(Image& out) { return ReadPixels(0, 0, g.width, g.height, out); }

bool RenderSystem::ReadPixels(int x, int y, int w, int h, Image& out) {
    if (!g.renderer) {
        Debug::LogError("RenderSystem::ReadPixels: no renderer");
        out = Image();
        return false;
    }
    // Cuts the region to the frame: x -10 with w 50 gives columns 0 to 40, so the picture is 40
    // wide, not 50.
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
    SDL_SetRenderTarget(g.renderer, g.frame);
    // SDL counts rows from the top: in a frame 100 high, y 10 and h 20 give y1 30, so reading
    // starts at row 70.
    SDL_Rect rect{x0, g.height - y1, rw, rh};
    // Read straight into the picture and turn it over in place: a second copy of a full frame is 8 MB.
    out = Image(rw, rh);
    uint8_t* px = out.Data().data();
    if (SDL_RenderReadPixels(g.renderer, &rect, SDL_PIXELFORMAT_RGBA32, px, rw * 4) != 0) {
        Debug::LogError(std::string("RenderSystem::ReadPixels: ") + SDL_GetError());
        out = Image();
        return false;
    }
    const size_t rowBytes = (size_t)rw * 4;
    // Each row in the first half swaps with its mirror; with an odd height the middle row stays
    // where it is.
    for (int row = 0; row < rh / 2; ++row)
        std::swap_ranges(px + row * rowBytes, px + (row + 1) * rowBytes, px + (size_t)(rh - 1 - row) * rowBytes);
    for (size_t i = 3; i < out.Data().size(); i += 4) px[i] = 255;  // the frame is opaque
    return true;
}

bool RenderSystem::SaveScreenshotPNG(const std::string& path) {
    if (!g.renderer) return false;
    std::vector<uint8_t> top;
    int w = 0, h = 0;
    if (!ReadOutput(top, w, h)) return false;
    Image frame(w, h);
    uint8_t* dst = frame.Data().data();
    // ReadOutput gives rows top-down and Image holds them bottom-up, so the last row is copied
    // first. Alpha is set to 255 so the PNG has no see-through pixels.
    for (int row = 0; row < h; ++row) {
        uint8_t* d = dst + (size_t)row * w * 4;
        std::memcpy(d, top.data() + (size_t)(h - 1 - row) * w * 4, (size_t)w * 4);
        for (int i = 0; i < w; ++i) d[i * 4 + 3] = 255;
    }
    std::vector<uint8_t> png = ImageCodec::EncodePNG(frame);
    // An empty result means encoding failed, and no file is written.
    if (png.empty()) return false;
    return FileIO::WriteAllBytes(path, png);
}
