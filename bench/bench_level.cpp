// The heaviest of the levels mid-pour at 540 × 960 in software: the whole frame drawn every frame (p50 and p99),
// and the engine's physics step against a bare Box2D copy of the same world, stepped in turn.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BareWorld.h"
#include "BenchStats.h"
#include "HeaviestLevel.h"
#include "authoring/LevelVerifier.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/image/Image.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SweepGuard.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WaterRenderer.h"
#include "support/TestHost.h"

namespace {
constexpr float kDt = 1.0f / 60;
constexpr int kPourFrames = 60;  // water running for a second before the timing starts
constexpr int kMeasuredFrames = 300;
constexpr size_t kShotFrame = 30;  // still pouring

// Boots the level, draws its hint and lets the water run.
std::unique_ptr<TestHost> MidPour(int level, int width, int height) {
    TestHost::Options o;
    o.startScene = "MainGame";
    o.width = width;
    o.height = height;
    o.prefs = {{"curLevel", std::to_string(level)}};
    auto host = std::make_unique<TestHost>(o);
    host->Step();
    for (auto& line : LevelVerifier::HintStrokes(level)) host->Stroke({line.begin(), line.end()});
    host->Step(kPourFrames);
    return host;
}

// BENCH_SHOTS=DIR keeps the last measured frame of the drawing benchmarks there, to compare the look between builds.
// A one-pixel read makes the software renderer finish everything it was asked to draw.
void FinishDrawing() {
    static Image sink;
    RenderSystem::ReadPixels(0, 0, 1, 1, sink);
}

void BM_LevelFrame(benchmark::State& state) {
    const int level = HeaviestLevel();
    auto host = MidPour(level, 540, 960);
    std::vector<double> ms;
    int droplets = 0;
    const char* shots = std::getenv("BENCH_SHOTS");
    for (auto _ : state) {
        auto t0 = BenchStats::Clock::now();
        Engine::RequestDraw();
        host->Step();
        FinishDrawing();
        ms.push_back(BenchStats::MillisSince(t0));
        if (ms.size() == kShotFrame && shots) RenderSystem::SaveScreenshotPNG(std::string(shots) + "/level-frame.png");
        droplets = std::max(droplets, WaterRenderer::dropletCount());
    }
    state.counters["level"] = level;
    state.counters["droplets"] = droplets;
    state.counters["p50_ms"] = BenchStats::Quantile(ms, 0.50);
    state.counters["p99_ms"] = BenchStats::Quantile(ms, 0.99);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->Iterations(kMeasuredFrames);

// The engine's step (sync, sweep guard, Box2D, contact delivery) and a plain Box2D step of a copy made while the
// water falls, one after the other each frame so both see the same machine. The copy is swept by the engine's guard
// too, outside its timing: without it the copy's fast droplets would pass through thin lines the engine's stop at, and
// the two would simulate different water. The level is the heaviest by its water unless
// BENCH_LEVELS names levels and the game time of their heaviest moments ("39:6.97,35:10.1"; tools/perf_report.sh
// passes the three with the most droplets, from brimly-tools --heaviest); the copy is made there.
void EngineOverBare(benchmark::State& state, int level, float atSeconds) {
    auto host = MidPour(level, 540, 960);
    while (Time::time() < atSeconds) host->Step();
    PhysicsSystem& sys = Physics2D::System();
    std::unique_ptr<b2World> bare = BareWorld::Copy(*Physics2D::NativeWorld());
    double engine = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = BenchStats::Clock::now();
        sys.FixedStep(kDt);
        auto t1 = BenchStats::Clock::now();
        SweepGuard::BeforeStep(*bare, kDt);
        auto t2 = BenchStats::Clock::now();
        bare->Step(kDt, 8, 3);
        plain += BenchStats::MillisSince(t2);
        engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
    const double n = (double)state.iterations();
    state.counters["bodies"] = (double)bare->GetBodyCount();
    state.counters["engine_us"] = 1000 * engine / n;
    state.counters["bare_us"] = 1000 * plain / n;
    state.counters["ratio"] = plain > 0 ? engine / plain : 0;
    state.counters["level"] = level;
}

const bool kRegistered = [] {
    std::vector<std::pair<int, float>> levels;
    if (const char* named = std::getenv("BENCH_LEVELS")) {
        std::istringstream in(named);
        std::string item;
        while (std::getline(in, item, ','))
            if (int n = std::atoi(item.c_str()); n > 0)
                levels.push_back({n, item.find(':') == std::string::npos
                                         ? 0.0f
                                         : std::strtof(item.c_str() + item.find(':') + 1, nullptr)});
    }
    if (levels.empty()) levels.push_back({0, 0.0f});  // the heaviest by its water, just after the hint
    for (auto [level, at] : levels) {
        std::string name = "BM_LevelPhysicsEngineOverBare/" + std::to_string(level);
        benchmark::RegisterBenchmark(name.c_str(),
                                     [level = level, at = at](benchmark::State& s) {
                                         EngineOverBare(s, level > 0 ? level : HeaviestLevel(), at);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(kMeasuredFrames);
    }
    return true;
}();
}  // namespace
