#include "platform/core/Engine.h"

#include <time.h>

#include <algorithm>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {
std::vector<EngineSystem*> g_systems;

// Each step walks the systems registered when it begins: one added during Update (the routine runner, at the
// first routine) already takes part in the steps after it.
template <class F>
void EachSystem(F f) {
    auto systems = g_systems;
    for (auto* s : systems) f(s);
}
bool g_headless = false, g_drawRequested = false, g_drawing = false;
double g_accumulator = 0;
bool g_hooked = false;
std::function<bool()> g_unchanged;
std::chrono::steady_clock::time_point g_frameStart;
double g_frameStartThread = 0;
void HookScenes() {
    if (g_hooked) return;
    g_hooked = true;
    SceneManager::AddSceneUnloadedListener([] { EachSystem([](EngineSystem* s) { s->OnSceneUnloaded(); }); });
}
}  // namespace

namespace Engine {
void AddSystem(EngineSystem* s) {
    HookScenes();
    if (std::find(g_systems.begin(), g_systems.end(), s) != g_systems.end()) return;
    g_systems.push_back(s);
    std::stable_sort(g_systems.begin(), g_systems.end(), [](auto* a, auto* b) { return a->order() < b->order(); });
}
void RemoveSystem(EngineSystem* s) {
    g_systems.erase(std::remove(g_systems.begin(), g_systems.end(), s), g_systems.end());
}
bool headless() { return g_headless; }
void SetHeadless(bool h) { g_headless = h; }
void RequestDraw() { g_drawRequested = true; }
void SetFrameUnchangedTest(std::function<bool()> test) { g_unchanged = std::move(test); }
void RenderSystems() {
    EachSystem([](EngineSystem* s) { s->Render(); });
}
bool drawingThisFrame() { return g_drawing; }
std::chrono::steady_clock::time_point frameStart() { return g_frameStart; }
double frameStartThreadSeconds() { return g_frameStartThread; }
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void RunFrame(float realDt) {
    g_frameStart = std::chrono::steady_clock::now();
    g_frameStartThread = ThreadSeconds();
    HookScenes();
    Time::BeginFrame(realDt);
    EachSystem([](EngineSystem* s) { s->PollInput(); });
    // Physics at a fixed step of scaled time.
    g_accumulator += Time::deltaTime();
    int steps = 0;
    while (g_accumulator >= Time::fixedDeltaTime - 1e-7 && steps < kMaxStepsPerFrame) {
        g_accumulator -= Time::fixedDeltaTime;
        ++steps;
        EachSystem([](EngineSystem* s) { s->FixedStep(Time::fixedDeltaTime); });
    }
    if (steps == kMaxStepsPerFrame && g_accumulator > Time::fixedDeltaTime) g_accumulator = 0;  // never spiral
    World& w = World::Get();
    w.RunStarts();
    w.RunUpdates();
    EachSystem([](EngineSystem* s) { s->AfterUpdate(); });
    w.RunLateUpdates();
    // Headless runs draw only what something will read; a window skips a frame it already shows.
    const bool read = g_drawRequested ||
                      std::any_of(g_systems.begin(), g_systems.end(), [](EngineSystem* s) { return s->WantsDraw(); });
    g_drawing = !g_headless || read;
    if (g_drawing && !read && g_unchanged && g_unchanged()) g_drawing = false;
    if (g_drawing) RenderSystems();
    EachSystem([](EngineSystem* s) { s->EndOfFrame(); });
    g_drawing = false;
    g_drawRequested = false;
    // Deferred destroys, then a requested scene load.
    w.FlushDestroys();
    SceneManager::ApplyPendingLoad();
}

void Reset() {
    World::Get().Clear();
    EachSystem([](EngineSystem* s) { s->OnReset(); });
    g_accumulator = 0;
    Time::Reset();
}
}  // namespace Engine
