#include "platform/Platform.h"

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/AssetPackage.h"
#include "platform/ui/UISystem.h"

namespace {
// Window events: pointer, keys, quit and resize, turned into this frame's input.
class SdlInput : public EngineSystem {
public:
    int order() const override { return 0; }
    void PollInput() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            auto pos = [](int x, int y) { return Vector2{(float)x, (float)(Screen::height() - y)}; };
            switch (e.type) {
                case SDL_QUIT: Application::Quit(); break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) Input::FeedDown(pos(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) Input::FeedUp(pos(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION: Input::FeedMove(pos(e.motion.x, e.motion.y)); break;
                case SDL_MOUSEWHEEL: Input::FeedScroll((float)e.wheel.y); break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::FeedKey(KeyCode::Escape);
                    else Input::FeedKey(Input::KeyFromName(SDL_GetKeyName(e.key.keysym.sym)));
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RenderSystem::OnResize(e.window.data1, e.window.data2);
                    break;
                default: break;
            }
        }
    }
};

// Screenshots are read back before the frame is presented.
class ScreenshotWriter : public EngineSystem {
public:
    int order() const override { return 50; }
    std::vector<std::string> pending;
    void EndOfFrame() override {
        for (auto& p : pending) {
            if (RenderSystem::SaveScreenshotPNG(p)) Debug::Log("screenshot written to " + p);
            else Debug::LogError("screenshot could not be written to " + p);
        }
        pending.clear();
    }
};

SdlInput g_sdlInput;
ScreenshotWriter g_shots;
bool g_windowed = false;
bool g_ownPackage = false;  // opened by Init, so closed by Shutdown
uint64_t g_lastCounter = 0;
}  // namespace

namespace Platform {
bool Init(const PlatformOptions& o) {
    Engine::SetHeadless(o.headless);
    Random::InitState(o.seed);
    // A package opened before the boot (the level tools keep one across many runs) is used and left open.
    std::error_code ec;
    auto wanted = std::filesystem::weakly_canonical(std::filesystem::absolute(o.assetsPath, ec), ec);
    g_ownPackage = !(AssetPackage::IsOpen() && AssetPackage::Path() == wanted.string());
    if (g_ownPackage && !AssetPackage::Open(o.assetsPath))
        Debug::LogError("the asset package could not be opened: " + o.assetsPath);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    Screen::Set(o.width, o.height, 420);
    int w = o.width, h = o.height;
    if (!o.headless && !o.sizeGiven) {
        // A phone-shaped window that fits the desktop.
        SDL_DisplayMode dm;
        int maxH = (SDL_GetDesktopDisplayMode(0, &dm) == 0) ? dm.h - 120 : 960;
        h = std::min(h, std::max(480, maxH));
        w = h * 9 / 16;
    }
    if (!RenderSystem::Init(o.headless, w, h, Application::productName())) return false;
    Physics2D::Init();
    UISystem::Init();
    AudioSystem::Init(o.headless, !o.silent);
    g_windowed = !o.headless;
    if (g_windowed) Engine::AddSystem(&g_sdlInput);
    Engine::AddSystem(&g_shots);
    Input::Reset();
    g_lastCounter = SDL_GetPerformanceCounter();
    return true;
}

void Shutdown() {
    Engine::RemoveSystem(&g_sdlInput);
    Engine::RemoveSystem(&g_shots);
    AudioSystem::Shutdown();
    UISystem::Shutdown();
    Physics2D::Shutdown();
    RenderSystem::Shutdown();
    if (g_ownPackage) AssetPackage::Close();
    g_ownPackage = false;
    SDL_Quit();
}

void RequestScreenshot(const std::string& path) {
    g_shots.pending.push_back(path);
    Engine::RequestDraw();
}

float RealFrameSeconds() {
    int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
    double freq = (double)SDL_GetPerformanceFrequency();
    double target = 1.0 / fps;
    double elapsed = (SDL_GetPerformanceCounter() - g_lastCounter) / freq;
    if (elapsed < target) SDL_Delay((Uint32)((target - elapsed) * 1000));
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = (now - g_lastCounter) / freq;
    g_lastCounter = now;
    return (float)std::min(dt, 0.1);
}
}  // namespace Platform
