// Drawn lines and the physics they cost: 50 finished lines, each a gentle arc of 20 drawn segments, are dropped
// from the top of the view; a shelf in the view holds 20 of them and the other 30 fall past it, out of the view.
// Once they have had time to fall, whole engine frames (the lines' components, sync, the Box2D step, contacts) are
// timed, and the shapes the lines are made of and the lines still simulated are counted; the frames of the fall
// itself, every line awake, are timed apart.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchStats.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Prefabs.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"

namespace {
constexpr float kLinesDt = 1.0f / 60;
constexpr int kLineColumns = 5, kLineRows = 10;  // 50 lines
constexpr int kArcSegments = 20;
constexpr float kArcLength = 1.6f;     // world units
constexpr int kLinesFallFrames = 240;  // four seconds: the shelf's lines settle, the others are far below
constexpr int kLinesMeasuredFrames = 300;

// A gentle arc as a hand draws it, a point every 0.08 units.
std::vector<Vector3> DrawnArc(Vector2 at) {
    std::vector<Vector3> points;
    for (int k = 0; k <= kArcSegments; ++k) {
        float t = (float)k / kArcSegments;
        points.push_back({at.x + kArcLength * (t - 0.5f), at.y + 0.2f * std::sin(3.14159265f * t), 0});
    }
    return points;
}

// Builds the lines and lets them fall; fallMs is the mean frame while they fall and pile onto the shelf.
LineCreator* BuildFallingLines(double& fallMs) {
    Debug::SetEcho(false);
    Engine::SetHeadless(true);
    Engine::Reset();
    Physics2D::Init();
    // The shelf under the two left columns, inside the view (whose bottom is at -9.6).
    GameObject* shelf = GameObject::Create("shelf");
    shelf->transform()->SetPosition({-3.1f, -6.0f, 0});
    shelf->AddComponent<BoxCollider2D>()->size = {4.0f, 0.3f};
    GameObject* drawer = GameObject::Create("lines");
    auto* lc = drawer->AddComponent<LineCreator>();
    lc->linePrefab = Prefabs::Line();
    for (int row = 0; row < kLineRows; ++row)
        for (int col = 0; col < kLineColumns; ++col) {
            lc->activeLine = Instantiate(lc->linePrefab, drawer->transform());
            lc->activeLine->GetComponent<LineRenderer>()->SetPositions(
                DrawnArc({-4.0f + 2.0f * (float)col, -2.0f + 0.7f * (float)row}));
            lc->AddCollider();
            lc->activeLine = nullptr;
        }
    auto t0 = BenchStats::Clock::now();
    for (int f = 0; f < kLinesFallFrames; ++f) Engine::RunFrame(kLinesDt);
    fallMs = BenchStats::MillisSince(t0) / kLinesFallFrames;
    return lc;
}

void BM_PhysicsFallenLines(benchmark::State& state) {
    double fallMs = 0;
    LineCreator* lc = BuildFallingLines(fallMs);
    double ms = 0;
    for (auto _ : state) {
        auto t0 = BenchStats::Clock::now();
        Engine::RunFrame(kLinesDt);
        ms += BenchStats::MillisSince(t0);
    }
    int shapes = 0, simulated = 0;
    for (Transform* t : lc->transform()->children()) {
        shapes += t->gameObject()->GetComponent<PolygonCollider2D>()->shapeCount();
        simulated += t->gameObject()->GetComponent<Rigidbody2D>()->simulated ? 1 : 0;
    }
    state.counters["frame_ms"] = ms / (double)state.iterations();
    state.counters["fall_frame_ms"] = fallMs;
    state.counters["shapes"] = shapes;
    state.counters["simulated"] = simulated;
    Engine::Reset();
    Physics2D::Shutdown();
}
BENCHMARK(BM_PhysicsFallenLines)->Unit(benchmark::kMillisecond)->Iterations(kLinesMeasuredFrames);
}  // namespace
