// The start of the game at 1080 × 1920: boot to its first drawn frame, and the peak memory of a play session on
// the heaviest level drawn every frame. Each is run in a process of its own (tools/perf_report.sh) so nothing
// is decoded or loaded before it.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchStats.h"
#include "HeaviestLevel.h"
#include "authoring/LevelVerifier.h"
#include "platform/core/Engine.h"
#include "platform/image/Image.h"
#include "platform/render/RenderSystem.h"
#include "support/TestHost.h"

namespace {
constexpr int kStartWidth = 1080, kStartHeight = 1920;
constexpr int kSessionFrames = 900;  // fifteen seconds of play after the hint is drawn

void FinishStartupDrawing() {
    static Image sink;
    RenderSystem::ReadPixels(0, 0, 1, 1, sink);
}

void BM_ColdStart(benchmark::State& state) {
    double ms = 0;
    for (auto _ : state) {
        auto t0 = BenchStats::Clock::now();
        TestHost host(TestHost::Options{.width = kStartWidth, .height = kStartHeight});
        Engine::RequestDraw();
        host.Step();
        FinishStartupDrawing();
        ms = BenchStats::MillisSince(t0);
    }
    state.counters["first_frame_ms"] = ms;
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlaySessionMemory(benchmark::State& state) {
    const int level = HeaviestLevel();
    for (auto _ : state) {
        TestHost::Options o;
        o.startScene = "MainGame";
        o.width = kStartWidth;
        o.height = kStartHeight;
        o.prefs = {{"curLevel", std::to_string(level)}};
        TestHost host(o);
        auto frame = [&] {
            Engine::RequestDraw();
            host.Step();
        };
        frame();
        for (auto& line : LevelVerifier::HintStrokes(level))
            for (size_t i = 0; i < line.size(); ++i) {
                Vector2 p = TestHost::ScreenOf(line[i]);
                if (i == 0)
                    host.Down(p);
                else
                    host.Move(p);
                frame();
                if (i + 1 == line.size()) {
                    host.Up(p);
                    frame();
                }
            }
        for (int f = 0; f < kSessionFrames; ++f) frame();
    }
    state.counters["peak_rss_mb"] = BenchStats::PeakResidentMB();
    state.counters["level"] = level;
}
BENCHMARK(BM_PlaySessionMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
