// The level selection from the menu to its first drawn frame, with the real package and art: warm (the previews
// already in the data folder, the scene visited before) and on a first visit (a fresh game: every preview still
// in the package, no art loaded yet).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "BenchStats.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/image/Image.h"
#include "platform/render/RenderSystem.h"
#include "support/TestHost.h"

namespace {
constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kSettleFrames = 60;  // frames after the first by which every row has its picture (a second)

// Scene start to its first drawn frame: the load happens at the end of the first frame, the scene starts and is
// drawn in the next one.
double TimeSceneStart(TestHost& host) {
    static Image sink;
    auto t0 = BenchStats::Clock::now();
    SceneManager::LoadScene("ChooseLevel");
    host.Step();
    Engine::RequestDraw();
    host.Step();
    RenderSystem::ReadPixels(0, 0, 1, 1, sink);
    return BenchStats::MillisSince(t0);
}

// BENCH_SHOTS=DIR keeps the first drawn frame of the last visit and the list once settled there, to compare the
// look between builds.
void KeepShots(TestHost& host, const std::string& name) {
    const char* dir = std::getenv("BENCH_SHOTS");
    if (!dir) return;
    RenderSystem::SaveScreenshotPNG(std::string(dir) + "/" + name + "-first.png");
    host.Step(kSettleFrames);
    Engine::RequestDraw();
    host.Step();
    RenderSystem::SaveScreenshotPNG(std::string(dir) + "/" + name + "-settled.png");
}

std::unique_ptr<TestHost> AtMenu() {
    auto host = std::make_unique<TestHost>(TestHost::Options{.startScene = "Menu", .width = kWidth, .height = kHeight});
    host->Step(2);
    return host;
}

void BM_LevelSelectWarm(benchmark::State& state) {
    auto host = AtMenu();
    TimeSceneStart(*host);  // the first visit copies the previews into the data folder
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadScene("Menu");
        host->Step(2);
        state.ResumeTiming();
        ms.push_back(TimeSceneStart(*host));
    }
    state.counters["p50_ms"] = BenchStats::Quantile(ms, 0.5);
    KeepShots(*host, "select-warm");
}
BENCHMARK(BM_LevelSelectWarm)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_LevelSelectFirstVisit(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = AtMenu();
        state.ResumeTiming();
        ms.push_back(TimeSceneStart(*host));
        state.PauseTiming();
        if ((int)ms.size() == state.max_iterations) KeepShots(*host, "select-first-visit");
        host.reset();
        state.ResumeTiming();
    }
    state.counters["p50_ms"] = BenchStats::Quantile(ms, 0.5);
}
BENCHMARK(BM_LevelSelectFirstVisit)->Unit(benchmark::kMillisecond)->Iterations(7);
}  // namespace
