// A whole headless frame of a level mid-pour, and its physics step against a bare Box2D step of the same world.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>

#include "authoring/LevelVerifier.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelFormat.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "support/TestHost.h"

namespace {
constexpr float kDt = 1.0f / 60;
// The level with the most water of the first ten.
int HeaviestLevel() {
    int best = 1, most = -1;
    for (int n = 1; n <= 10; ++n) {
        LevelData l;
        std::string err;
        if (!LevelFormat::Load(n, l, err)) continue;
        int water = 0;
        for (auto& o : l.objects) water += o.kind == LevelObjectKind::Pump ? o.amountOfWater : 0;
        if (water > most) { most = water; best = n; }
    }
    return best;
}

// Boots the level, draws its hint and lets the water run for a second.
std::unique_ptr<TestHost> MidPour(int level) {
    TestHost::Options o;
    o.startScene = "MainGame";
    o.prefs = {{"curLevel", std::to_string(level)}};
    auto host = std::make_unique<TestHost>(o);
    host->Step();
    for (auto& line : LevelVerifier::HintStrokes(level)) {
        std::vector<Vector2> pts(line.begin(), line.end());
        host->Stroke(pts);
    }
    host->Step(60);
    return host;
}

void BM_LevelFrameMidPour(benchmark::State& state) {
    auto host = MidPour(HeaviestLevel());
    for (auto _ : state) {
        Engine::RequestDraw();
        host->Step();
    }
    state.counters["bodies"] = (double)Physics2D::NativeWorld()->GetBodyCount();
}
BENCHMARK(BM_LevelFrameMidPour)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_LevelPhysicsStepEngine(benchmark::State& state) {
    auto host = MidPour(HeaviestLevel());
    for (auto _ : state) Physics2D::System().FixedStep(kDt);
}
BENCHMARK(BM_LevelPhysicsStepEngine)->Unit(benchmark::kMicrosecond)->Iterations(120);

void BM_LevelPhysicsStepBareBox2D(benchmark::State& state) {
    auto host = MidPour(HeaviestLevel());
    b2World* w = Physics2D::NativeWorld();
    for (auto _ : state) w->Step(kDt, 8, 3);
}
BENCHMARK(BM_LevelPhysicsStepBareBox2D)->Unit(benchmark::kMicrosecond)->Iterations(120);
}  // namespace
