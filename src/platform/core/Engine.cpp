#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/anim/Tween.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/routine/Routine.h"

namespace {
std::vector<EngineSystem*> g_systems;
bool g_headless = false, g_drawRequested = false, g_drawing = false;
double g_accumulator = 0;
bool g_hooked = false;
void HookScenes() {
    if (g_hooked) return;
    g_hooked = true;
    SceneManager::AddSceneUnloadedListener([] {
        for (auto* s : g_systems) s->OnSceneUnloaded();
    });
}
}  // namespace

namespace Engine {
void AddSystem(EngineSystem* s) {
    HookScenes();
    g_systems.push_back(s);
    std::stable_sort(g_systems.begin(), g_systems.end(), [](auto* a, auto* b) { return a->order() < b->order(); });
}
void RemoveSystem(EngineSystem* s) { g_systems.erase(std::remove(g_systems.begin(), g_systems.end(), s), g_systems.end()); }
bool headless() { return g_headless; }
void SetHeadless(bool h) { g_headless = h; }
void RequestDraw() { g_drawRequested = true; }
bool drawingThisFrame() { return g_drawing; }

void RunFrame(float realDt) {
    HookScenes();
    Time::BeginFrame(realDt);
    auto systems = g_systems;
    // 1. input
    for (auto* s : systems) s->PollInput();
    // 2. physics at a fixed step of scaled time
    g_accumulator += Time::deltaTime();
    int steps = 0;
    while (g_accumulator >= Time::fixedDeltaTime - 1e-7 && steps < kMaxStepsPerFrame) {
        g_accumulator -= Time::fixedDeltaTime;
        ++steps;
        for (auto* s : systems) s->FixedStep(Time::fixedDeltaTime);
    }
    if (steps == kMaxStepsPerFrame && g_accumulator > Time::fixedDeltaTime) g_accumulator = 0;  // never spiral
    // 3. Start, then Update
    World& w = World::Get();
    w.RunStarts();
    w.RunUpdates();
    // 4. routines, tweens
    RoutineRunner::Step();
    Tweens::Step(Time::deltaTime(), Time::unscaledDeltaTime());
    // 5. LateUpdate
    w.RunLateUpdates();
    // 6. render: headless runs draw only what something will read
    g_drawing = !g_headless || g_drawRequested || RoutineRunner::HasEndOfFrameWaiters();
    if (g_drawing)
        for (auto* s : systems) s->Render();
    // 7. end of frame
    RoutineRunner::StepEndOfFrame();
    for (auto* s : systems) s->EndOfFrame();
    g_drawing = false;
    g_drawRequested = false;
    // 8. deferred destroys, then a requested scene load
    w.FlushDestroys();
    SceneManager::ApplyPendingLoad();
}

void Reset() {
    World::Get().Clear();
    RoutineRunner::Clear();
    Tweens::KillAll();
    g_accumulator = 0;
    Time::Reset();
}
}  // namespace Engine
