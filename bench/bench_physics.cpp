// Physics cost: droplets settled into cups among drawn lines, a whole engine frame without drawing (sync, step,
// contact delivery, components) against a bare Box2D world built the same way, stepped in turn.
//
// How the engine grows with the water is measured with pools of one depth (1000 droplets in six cups against 500
// in three): in a pool twice as deep Box2D itself does more than twice the work, because the droplets lower down
// are pressed closer and each has more neighbours to test (about 7.6 contacts a droplet at 20 rows against 5.7 at
// 10), and no engine on top of it can change that. That deep pool (1000 in three cups) is still measured.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchStats.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr int kLines = 20;
constexpr int kSegmentsPerLine = 15;
constexpr int kColumns = 17;
constexpr float kRadius = 0.1f, kSpacing = 0.22f;
constexpr float kPhysicsDt = 1.0f / 60;
constexpr int kSettleSteps = 120;
// Every benchmark starts both worlds from the same settled state and times this many steps of each.
constexpr int kMeasuredSteps = 120;
// Each size is built and measured this many times; the report takes the median of each figure. The report
// also shuffles the repetitions of all sizes together (random interleaving), so that a slow minute of a busy
// machine falls on every size alike instead of on the one that happened to run then.
constexpr int kRepetitions = 7;

float CupX(int i) { return -5.0f + 5.0f * (float)i; }

// A U: 4 wide inside, 4 tall, walls 0.1 thick, bottom at y = 0 (cup-local).
std::vector<Vector2> CupPath() {
    return {{-2.1f, 0}, {2.1f, 0}, {2.1f, 4}, {2.0f, 4}, {2.0f, 0.1f}, {-2.0f, 0.1f}, {-2.0f, 4}, {-2.1f, 4}};
}

// Lines lie end to end as a floor under the cups; each is 15 strokes of 0.2 × 0.1.
Vector2 LinePosition(int i) { return {-30.0f + 3.0f * (float)i, -1.5f}; }
std::vector<Vector2> Segment(int s) {
    float x = 0.2f * (float)s;
    return {{x, 0.05f}, {x, -0.05f}, {x + 0.2f, -0.05f}, {x + 0.2f, 0.05f}};
}

// Droplets start in a block above each cup, as children of that cup's pump.
Vector2 PumpPosition(int cup) { return {CupX(cup), 5.0f}; }
Vector2 DropletLocal(int k) {
    return {-0.5f * kSpacing * (kColumns - 1) + kSpacing * (float)(k % kColumns), kSpacing * (float)(k / kColumns)};
}
int g_droplets = 1000;
int g_cups = 3;
int DropletsInCup(int cup) { return g_droplets / g_cups + (cup < g_droplets % g_cups ? 1 : 0); }

std::unique_ptr<b2World> g_bare;

void BuildEngineWorld() {
    Debug::SetEcho(false);
    Engine::SetHeadless(true);
    Engine::Reset();
    Physics2D::Init();
    int cupLayer = LayerMask::NameToLayer("Cup"), lineLayer = LayerMask::NameToLayer("Line");
    int liquid = LayerMask::NameToLayer("Liquid");
    // Each object is filled in while inactive, so its body is made once, complete, when it is switched on.
    for (int c = 0; c < g_cups; ++c) {
        GameObject* cup = GameObject::Create("cup");
        cup->SetActive(false);
        cup->layer = cupLayer;
        cup->transform()->SetPosition({CupX(c), 0, 0});
        cup->AddComponent<PolygonCollider2D>()->AddPath(CupPath());
        cup->SetActive(true);
    }
    for (int l = 0; l < kLines; ++l) {
        GameObject* line = GameObject::Create("line");
        line->SetActive(false);
        line->layer = lineLayer;
        Vector2 p = LinePosition(l);
        line->transform()->SetPosition({p.x, p.y, 0});
        line->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
        auto* poly = line->AddComponent<PolygonCollider2D>();
        for (int s = 0; s < kSegmentsPerLine; ++s) poly->AddPath(Segment(s));
        line->SetActive(true);
    }
    for (int c = 0; c < g_cups; ++c) {
        GameObject* pump = GameObject::Create("pump");
        Vector2 pp = PumpPosition(c);
        pump->transform()->SetPosition({pp.x, pp.y, 0});
        for (int k = 0; k < DropletsInCup(c); ++k) {
            GameObject* d = GameObject::Create("droplet", pump->transform());
            d->SetActive(false);
            d->layer = liquid;
            Vector2 lp = DropletLocal(k);
            d->transform()->SetLocalPosition({lp.x, lp.y, 0});
            d->AddComponent<Rigidbody2D>()->collisionDetectionMode =
                CollisionDetectionMode2D::Discrete;  // as the game's
            d->AddComponent<CircleCollider2D>()->radius = kRadius;
            d->SetActive(true);
        }
    }
    Engine::RunFrame(kPhysicsDt);  // one whole frame (Start and the rest), then plain steps to settle
    for (int f = 1; f < kSettleSteps; ++f) Physics2D::System().FixedStep(kPhysicsDt);
}

void BuildBareWorld() {
    g_bare = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    // The engine's settings for this world: nothing but droplets moves, so no time-of-impact pass.
    g_bare->SetContinuousPhysics(false);
    auto addPolygon = [](b2Body* body, const std::vector<Vector2>& path) {
        std::vector<std::vector<Vector2>> pieces;
        std::string why;
        ConvexDecomposition::Decompose(path, pieces, why);
        for (auto& piece : pieces) {
            b2Vec2 pts[b2_maxPolygonVertices];
            for (size_t i = 0; i < piece.size(); ++i) pts[i].Set(piece[i].x, piece[i].y);
            b2PolygonShape shape;
            shape.Set(pts, (int)piece.size());
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
        }
    };
    for (int c = 0; c < g_cups; ++c) {
        b2BodyDef bd;
        bd.position.Set(CupX(c), 0);
        addPolygon(g_bare->CreateBody(&bd), CupPath());
    }
    for (int l = 0; l < kLines; ++l) {
        b2BodyDef bd;
        Vector2 p = LinePosition(l);
        bd.position.Set(p.x, p.y);
        b2Body* body = g_bare->CreateBody(&bd);
        for (int s = 0; s < kSegmentsPerLine; ++s) addPolygon(body, Segment(s));
    }
    for (int c = 0; c < g_cups; ++c) {
        Vector2 pp = PumpPosition(c);
        for (int k = 0; k < DropletsInCup(c); ++k) {
            Vector2 lp = DropletLocal(k);
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(pp.x + lp.x, pp.y + lp.y);
            b2CircleShape shape;
            shape.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.density = 1;
            fd.friction = 0.4f;
            g_bare->CreateBody(&bd)->CreateFixture(&fd);
        }
    }
    for (int f = 0; f < kSettleSteps; ++f) g_bare->Step(kPhysicsDt, 8, 3);
}

// Largest distance between matching bodies of the two worlds: 0 while they run in lockstep.
double Divergence() {
    double worst = 0;
    b2Body* a = Physics2D::NativeWorld()->GetBodyList();
    b2Body* b = g_bare->GetBodyList();
    for (; a && b; a = a->GetNext(), b = b->GetNext())
        worst = std::max(worst, (double)(a->GetPosition() - b->GetPosition()).Length());
    return (a || b) ? 1e9 : worst;
}

void BuildWorlds() {
    BuildEngineWorld();
    BuildBareWorld();
}

void TearDownWorlds(benchmark::State& state) {
    state.counters["diverged"] = Divergence();
    g_bare.reset();
    Engine::Reset();
    Physics2D::Shutdown();
}

// Alternates the two so both see the same machine state; the ratio is engine time over bare time.
void BM_PhysicsEngineOverBare(benchmark::State& state) {
    g_droplets = (int)state.range(0);
    g_cups = (int)state.range(1);
    BuildWorlds();
    double engine = 0, bare = 0;
    for (auto _ : state) {
        auto t0 = BenchStats::Clock::now();
        Engine::RunFrame(kPhysicsDt);
        auto t1 = BenchStats::Clock::now();
        g_bare->Step(kPhysicsDt, 8, 3);
        bare += BenchStats::MillisSince(t1);
        engine += std::chrono::duration<double, std::milli>(t1 - t0).count();
    }
    const double n = (double)state.iterations();
    state.counters["droplets"] = g_droplets;
    state.counters["contacts"] = (double)g_bare->GetContactCount();
    int awake = 0, touching = 0;
    for (b2Body* b = Physics2D::NativeWorld()->GetBodyList(); b; b = b->GetNext())
        awake += b->IsAwake() && b->GetType() == b2_dynamicBody;
    for (b2Contact* c = Physics2D::NativeWorld()->GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    state.counters["awake"] = awake;
    state.counters["touching"] = touching;
    state.counters["engine_us"] = 1000 * engine / n;
    state.counters["bare_us"] = 1000 * bare / n;
    state.counters["ratio"] = bare > 0 ? engine / bare : 0;
    TearDownWorlds(state);
}
// Arguments: droplets, cups.
BENCHMARK(BM_PhysicsEngineOverBare)
    ->Args({500, 3})
    ->Args({1000, 3})
    ->Args({1000, 6})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMeasuredSteps)
    ->Repetitions(kRepetitions);

// A cup counting the droplets inside it, as the game does every frame: one trigger per cup, all three cups.
void BM_PhysicsCupOverlapCollider(benchmark::State& state) {
    g_droplets = 1000;
    g_cups = 3;
    BuildEngineWorld();
    std::vector<Collider2D*> insides;
    for (int c = 0; c < g_cups; ++c) {
        GameObject* inside = GameObject::Create("cup inside");
        inside->transform()->SetPosition({CupX(c), 2.05f, 0});
        auto* box = inside->AddComponent<BoxCollider2D>();
        box->size = {4, 3.9f};
        box->isTrigger = true;
        insides.push_back(box);
    }
    ContactFilter2D filter;
    filter.SetLayerMask(1 << LayerMask::NameToLayer("Liquid"));
    std::vector<Collider2D*> results(g_droplets);
    int counted = 0;
    for (auto _ : state) {
        counted = 0;
        for (Collider2D* inside : insides) counted += inside->OverlapCollider(filter, results.data(), g_droplets);
        benchmark::DoNotOptimize(counted);
    }
    state.counters["droplets_in_cups"] = counted;
    Engine::Reset();
    Physics2D::Shutdown();
}
BENCHMARK(BM_PhysicsCupOverlapCollider)->Unit(benchmark::kMicrosecond);
}  // namespace

// Splitting a level outline into convex pieces: a comb of N points, the worst shape for ear clipping
// (every tooth is a reflex corner). Grows about as N^2.
static void BM_DecomposeComb(benchmark::State& state) {
    const int teeth = (int)state.range(0) / 4;
    std::vector<Vector2> outline;
    for (int i = 0; i < teeth; ++i) {
        float x = 0.1f * (float)i;
        outline.push_back({x, 0});
        outline.push_back({x, 1});
        outline.push_back({x + 0.05f, 1});
        outline.push_back({x + 0.05f, 0.2f});
    }
    outline.push_back({0.1f * (float)teeth, 0});
    outline.push_back({0.1f * (float)teeth, -0.5f});
    outline.push_back({0, -0.5f});
    for (auto _ : state) {
        std::vector<std::vector<Vector2>> pieces;
        std::string why;
        benchmark::DoNotOptimize(ConvexDecomposition::Decompose(outline, pieces, why));
    }
}
BENCHMARK(BM_DecomposeComb)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
