// A fixed scene stepped through whole frames must end bit for bit where it always has: an accidental change in
// the order of the frame's work, of bodies, fixtures or contacts changes the hash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr int kFrames = 240;  // four seconds: the pyramid is hit, the balls pile up, the plank tips
// The hash of the scene below after kFrames frames. Change it only for an intended change of the physics, and
// say so in the commit.
constexpr uint64_t kExpectedHash = 0x3475fee294c602e3ull;

void Mix(uint64_t& h, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xffu;
        h *= 1099511628211ull;  // FNV-1a
    }
}

GameObject* Body(Vector2 at, float rotation) {
    auto* g = GameObject::Create("Body");
    g->transform()->SetPosition({at.x, at.y, 0});
    g->transform()->SetRotation(rotation);
    g->AddComponent<Rigidbody2D>();
    return g;
}

// A ground, a pyramid of boxes, a plank drawn as a polygon, and a rain of balls onto them.
std::vector<GameObject*> BuildScene() {
    std::vector<GameObject*> bodies;
    auto* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -5, 0});
    ground->AddComponent<BoxCollider2D>()->size = {12, 1};
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 5 - row; ++i) {
            GameObject* b = Body({-1.2f + row * 0.3f + i * 0.6f, -4.2f + row * 0.6f}, 0);
            b->AddComponent<BoxCollider2D>()->size = {0.55f, 0.55f};
            bodies.push_back(b);
        }
    GameObject* plank = Body({-3, -1}, 12);
    plank->AddComponent<PolygonCollider2D>()->SetPath(0, {{-1.5f, -0.1f}, {1.5f, -0.1f}, {1.5f, 0.1f}, {-1.5f, 0.1f}});
    bodies.push_back(plank);
    for (int i = 0; i < 40; ++i) {
        GameObject* ball = Body({-3.5f + (i % 10) * 0.7f, 1.0f + (i / 10) * 0.5f}, 0);
        ball->AddComponent<CircleCollider2D>()->radius = 0.12f;
        bodies.push_back(ball);
    }
    return bodies;
}

uint64_t RunScene() {
    Engine::Reset();
    Physics2D::Init();
    std::vector<GameObject*> bodies = BuildScene();
    for (int f = 0; f < kFrames; ++f) Engine::RunFrame(1.0f / 60);
    uint64_t h = 14695981039346656037ull;
    for (GameObject* g : bodies) {
        Vector3 p = g->transform()->position();
        Mix(h, p.x);
        Mix(h, p.y);
        Mix(h, g->transform()->rotation());
    }
    Engine::Reset();
    Physics2D::Shutdown();
    return h;
}
}  // namespace

TEST(DeterminismTest, AFixedSceneSteppedThroughFramesHashesToItsStoredValue) {
    Debug::SetEcho(false);
    uint64_t first = RunScene();
    EXPECT_EQ(RunScene(), first) << "the same scene ran twice in one process must end the same";
    EXPECT_EQ(first, kExpectedHash) << "the scene ended elsewhere: hash 0x" << std::hex << first;
}
