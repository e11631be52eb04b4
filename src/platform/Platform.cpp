#include "platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Letterbox.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/DisplayLoss.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/WindowSettings.h"
#include "platform/storage/AssetPackage.h"
#include "platform/ui/UISystem.h"

namespace {
WindowSettings g_lastWindow;  // the size the window last had when not fullscreen
std::string g_settingsPath;

// Window coordinates → output (drawable) pixels, which differ on high-density screens.
Vector2 ToOutput(int x, int y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(RenderSystem::window(), &ww, &wh);
    float sx = ww > 0 ? (float)Letterbox::outputWidth() / ww : 1,
          sy = wh > 0 ? (float)Letterbox::outputHeight() / wh : 1;
    return {x * sx, y * sy};
}

void RememberWindowSize() {
    if (!RenderSystem::window() || RenderSystem::fullscreen()) return;
    SDL_GetWindowSize(RenderSystem::window(), &g_lastWindow.width, &g_lastWindow.height);
}

// Window events: pointer, keys, quit and resize, turned into this frame's input.
class SdlInput : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Input; }
    void PollInput() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    Application::Quit();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) Input::FeedOutputDown(ToOutput(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) Input::FeedOutputUp(ToOutput(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    Input::FeedOutputMove(ToOutput(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEWHEEL:
                    Input::FeedScroll((float)e.wheel.y);
                    break;
                case SDL_KEYDOWN: {
                    if (e.key.repeat && !Repeats(e.key.keysym.sym)) break;
                    const SDL_Keycode k = e.key.keysym.sym;
                    if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
                        if (!e.key.repeat) RenderSystem::ToggleFullscreen();
                    } else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
                        Input::FeedKey(KeyCode::Escape);
                    } else {
                        const Uint16 m = e.key.keysym.mod;
                        unsigned mods =
                            ((m & KMOD_CTRL) ? (unsigned)kModCtrl : 0u) | ((m & KMOD_SHIFT) ? (unsigned)kModShift : 0u);
                        Input::FeedKey(Input::KeyFromName(SDL_GetKeyName(k)), mods);
                    }
                    break;
                }
                case SDL_TEXTINPUT:
                    Input::FeedText(e.text.text);
                    break;
                case SDL_DROPFILE:
                    if (e.drop.file) {
                        Input::FeedDroppedFile(e.drop.file);
                        SDL_free(e.drop.file);
                    }
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        RenderSystem::OnResize(e.window.data1, e.window.data2);
                        RememberWindowSize();
                    } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                               e.window.event == SDL_WINDOWEVENT_RESTORED) {
                        RenderSystem::Invalidate();
                    }
                    break;
                default:
                    break;
            }
        }
    }

private:
    // Held paging keys go on paging, as in any list, and a held Backspace goes on erasing.
    static bool Repeats(SDL_Keycode k) {
        return k == SDLK_UP || k == SDLK_DOWN || k == SDLK_PAGEUP || k == SDLK_PAGEDOWN || k == SDLK_BACKSPACE;
    }
};

SdlInput g_sdlInput;
bool g_windowed = false;
bool g_ownPackage = false;  // opened by Init, so closed by Shutdown
uint64_t g_lastCounter = 0;
FramePacer g_pacer(1.0 / Platform::kDefaultFrameRate);  // on performance-counter seconds

double Now() { return (double)SDL_GetPerformanceCounter() / (double)SDL_GetPerformanceFrequency(); }
}  // namespace

namespace Platform {
bool Init(const PlatformOptions& o) {
    Engine::SetHeadless(o.headless);
    Random::InitState(o.seed);
    // A package opened before the boot (the level tools keep one across many runs) is used and left open.
    std::error_code ec;
    auto wanted = std::filesystem::weakly_canonical(std::filesystem::absolute(o.assetsPath, ec), ec);
    g_ownPackage = !(AssetPackage::IsOpen() && AssetPackage::Path() == wanted.string());
    // Without its package the game has no levels, art or sounds: it stops rather than run empty.
    if (g_ownPackage && !AssetPackage::Open(o.assetsPath)) {
        Debug::LogError("the asset package could not be opened: " + o.assetsPath);
        return false;
    }
    // Making the window takes long enough to decode the first scene's backdrop beside it.
    for (const std::string& picture : o.decodeAhead) Texture::DecodeAhead(picture);
    // SDL would turn SIGINT and SIGTERM into a window-close event that a headless run never reads, so the
    // signals were swallowed there; the game's own loop catches them instead (QuitSignals), the tools die.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    Screen::Set(o.width, o.height, 420);
    int w = o.width, h = o.height;
    g_settingsPath = o.headless ? std::string() : o.windowSettingsPath;
    std::optional<WindowSettings> remembered;
    if (!g_settingsPath.empty()) remembered = WindowSettings::Load(g_settingsPath);
    if (!o.headless && !o.sizeGiven) {
        // The window as the player left it, else a phone-shaped one; either way it fits the desktop.
        SDL_Rect usable{0, 0, 1280, 1000};
        SDL_GetDisplayUsableBounds(0, &usable);
        int maxH = std::max(RenderSystem::kMinWindowHeight, usable.h - 60);
        int maxW = std::max(RenderSystem::kMinWindowWidth, usable.w);
        if (remembered) {
            w = std::clamp(remembered->width, RenderSystem::kMinWindowWidth, maxW);
            h = std::clamp(remembered->height, RenderSystem::kMinWindowHeight, maxH);
        } else {
            h = std::min(h, maxH);
            w = h * 9 / 16;
        }
    }
    RenderSystem::SetRendererMode(o.renderer);
    if (!RenderSystem::Init(o.headless, w, h, Application::productName())) return false;
    Physics2D::Init();
    UISystem::Init();
    AudioSystem::Init(o.headless, !o.silent);
    g_windowed = RenderSystem::window() != nullptr;
    DisplayLoss::Watch(RenderSystem::window());
    if (g_windowed) {
        Engine::AddSystem(&g_sdlInput);
        RememberWindowSize();
        if (remembered && remembered->fullscreen && !o.sizeGiven) RenderSystem::ToggleFullscreen();
    }
    Input::Reset();
    g_lastCounter = SDL_GetPerformanceCounter();
    g_pacer = FramePacer(1.0 / kDefaultFrameRate);
    return true;
}

void Shutdown() {
    if (g_windowed && !g_settingsPath.empty() && g_lastWindow.width > 0) {
        WindowSettings s = g_lastWindow;
        s.fullscreen = RenderSystem::fullscreen();
        s.Save(g_settingsPath);
    }
    // Quitting SDL would take down the video a lost display left up (see RenderSystem::Shutdown).
    const bool displayGone = g_windowed && DisplayLoss::Lost();
    g_windowed = false;
    Engine::RemoveSystem(&g_sdlInput);
    AudioSystem::Shutdown();
    UISystem::Shutdown();
    Physics2D::Shutdown();
    RenderSystem::Shutdown();
    if (g_ownPackage) AssetPackage::Close();
    g_ownPackage = false;
    if (!displayGone) SDL_Quit();
}

void RequestScreenshot(const std::string& path) {
    RenderSystem::RequestScreenshot(path);
    Engine::RequestDraw();
}

float RealFrameSeconds() {
    // Frames begin at fixed steps of the target rate, whether or not vsync holds the present back; a frame
    // that ran late begins the next at once.
    int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kDefaultFrameRate;
    g_pacer.SetStep(1.0 / fps);
    const double start = g_pacer.NextStart(Now());
    double now;
    while ((now = Now()) < start) SDL_Delay((Uint32)std::max(1.0, (start - now) * 1000.0 - 0.5));
    uint64_t counter = SDL_GetPerformanceCounter();
    double dt = (counter - g_lastCounter) / (double)SDL_GetPerformanceFrequency();
    g_lastCounter = counter;
    return (float)std::min(dt, 0.1);
}
}  // namespace Platform
