#include "platform/ads/sim/AdSim.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/ads/sim/AdOverlay.h"
#include "platform/ads/sim/AdSimSettings.h"
#include "platform/ads/sim/SdkThread.h"
#include "platform/core/Engine.h"

namespace {
constexpr double kFramesPerSecond = 60;

std::mutex g_m;  // guards the workers' table, the main-thread work and the fill sequences
std::map<std::string, std::unique_ptr<SdkThread>> g_workers;
std::vector<std::function<void()>> g_mainWork;
std::map<std::string, uint64_t> g_fillState;
std::thread::id g_mainThread;
bool g_headless = false;
int64_t g_frame = 0;
// A local static, so hooks added by static initialisers elsewhere find the list already built,
// whatever the order of initialisation.
std::vector<std::function<void()>>& ShutdownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Copies the pointers so that callers use the workers without holding g_m, which a worker's task
// needs for RunOnMain.
std::vector<SdkThread*> Workers() {
    std::lock_guard lock(g_m);
    std::vector<SdkThread*> out;
    for (auto& [name, w] : g_workers) out.push_back(w.get());
    return out;
}

void RunMainWork() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(g_m);
        // Swapped out so the work runs unlocked; anything queued meanwhile waits for the next
        // frame.
        work.swap(g_mainWork);
    }
    for (auto& fn : work) fn();
}

// Clearing the fill states restarts their sequences, so a reset run sees the same fills again.
void DropAll() {
    for (SdkThread* w : Workers()) w->Drop();
    std::lock_guard lock(g_m);
    g_mainWork.clear();
    g_fillState.clear();
}

// Opens each frame to the workers before anything reads input, then lets the shown ad take the pointer.
class AdSimSystem : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Ads; }
    void PollInput() override {
        // Main work follows delivery, so a show requested by a worker can appear this frame, and
        // Poll comes last so that ad already takes the input.
        SdkThread::SetCurrentFrame(++g_frame);
        for (SdkThread* w : Workers()) w->Deliver(g_frame);
        RunMainWork();
        AdOverlay::Poll();
    }
    void OnReset() override {
        DropAll();
        AdOverlay::Clear();
    }
};

// Draws the shown ad over everything else of the frame.
class AdOverlaySystem : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::AdOverlay; }
    void Render() override { AdOverlay::Draw(); }
};

AdSimSystem g_simSystem;
AdOverlaySystem g_overlaySystem;
}  // namespace

namespace AdSim {
void Init(bool headless) {
    g_headless = headless;
    g_mainThread = std::this_thread::get_id();
    Engine::AddSystem(&g_simSystem);
    Engine::AddSystem(&g_overlaySystem);
}

void Shutdown() {
    DropAll();
    {
        // Destroyed with g_m free, as a task still finishing may need it. The hooks run later,
        // when no worker can touch the state they reset.
        std::map<std::string, std::unique_ptr<SdkThread>> workers;
        {
            std::lock_guard lock(g_m);
            workers.swap(g_workers);
        }
    }  // joined here, outside the lock
    AdOverlay::Clear();
    AdOverlay::ReleaseTextures();
    for (auto& hook : ShutdownHooks()) hook();
    Engine::RemoveSystem(&g_simSystem);
    Engine::RemoveSystem(&g_overlaySystem);
}

bool headless() { return g_headless; }

SdkThread& Worker(const std::string& network) {
    bool free = FreeRunning(network);
    std::lock_guard lock(g_m);
    auto& w = g_workers[network];
    if (!w) w = std::make_unique<SdkThread>(network);
    w->SetFreeRunning(free);
    return *w;
}

bool FreeRunning(const std::string& network) { return AdSimSettings::Get(network, "delivery") == "free"; }

void AddShutdownHook(std::function<void()> fn) { ShutdownHooks().push_back(std::move(fn)); }

bool onMainThread() { return std::this_thread::get_id() == g_mainThread; }

void RunOnMain(std::function<void()> fn) {
    if (onMainThread()) {
        fn();
        return;
    }
    std::lock_guard lock(g_m);
    g_mainWork.push_back(std::move(fn));
}

int LatencyFrames(const std::string& network) {
    double ms = AdSimSettings::GetNumber(network, "latency");
    // Rounds up: 250 ms gives 15 frames and 10 ms gives 1. Zero also gives 1.
    return std::max(1, (int)std::ceil(ms / 1000.0 * kFramesPerSecond));
}

bool NextFills(const std::string& network) {
    double fill = AdSimSettings::GetNumber(network, "fill");
    if (fill >= 1) return true;
    if (fill <= 0) return false;
    std::lock_guard lock(g_m);
    // A small fixed generator per network (xorshift), started the same in every run.
    uint64_t& s = g_fillState[network];
    // Zero means not started; xorshift would stay at zero for ever.
    if (s == 0) s = network == "first" ? 0x9E3779B97F4A7C15ull : 0xD1B54A32D192ED03ull;
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    // The top 53 bits give an exact double from 0 up to but not including 1, so a fill of 0.25
    // passes about one load in four.
    return (double)(s >> 11) / (double)(1ull << 53) < fill;
}
}  // namespace AdSim
