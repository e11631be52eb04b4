// Drawn lines as bodies: a line that fell where it can never matter again stops being simulated.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Prefabs.h"
#include "gameplay/StarSlider.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "support/TestHost.h"

namespace {
TestHost::Options LinePlayAt(int level) {
    TestHost::Options o;
    o.startScene = "MainGame";
    o.prefs = {{"curLevel", std::to_string(level)}};
    return o;
}

GameObject* LastLine() {
    Transform* t = GameManager::Instance()->lineCreator->transform();
    return t->childCount() ? t->GetChild(t->childCount() - 1)->gameObject() : nullptr;
}

// Points every `step` units from a to b, each pushed off the straight path by wobble(k).
template <class F>
std::vector<Vector2> Path(Vector2 a, Vector2 b, int segments, F wobble) {
    std::vector<Vector2> points;
    Vector2 n = Vector2{-(b - a).y, (b - a).x}.normalized();
    for (int k = 0; k <= segments; ++k) points.push_back(Vector2::Lerp(a, b, (float)k / segments) + n * wobble(k));
    return points;
}
std::vector<Vector2> Straight(Vector2 a, Vector2 b, int segments) {
    return Path(a, b, segments, [](int) { return 0.0f; });
}
}  // namespace

TEST(FallenLineTest, ALineWhollyBelowTheViewStopsAndOneStillInItGoesOn) {
    TestHost host(LinePlayAt(1));
    host.Step();
    // A line drawn low in the view over nothing falls out of it; a line resting on a wall in the view stays.
    LevelObject wall;
    wall.kind = LevelObjectKind::Wall;
    wall.pos = {2.5f, -8.5f};
    wall.size = {3.0f, 0.3f};
    Prefabs::BuildLevelObject(wall, GameManager::Instance()->transform());
    host.Step();
    host.Stroke(Straight({1.5f, -8.0f}, {3.5f, -8.0f}, 8));
    GameObject* resting = LastLine();
    host.Stroke(Straight({-3.5f, -8.0f}, {-1.5f, -7.5f}, 8));
    GameObject* falling = LastLine();
    ASSERT_TRUE(resting && falling && resting != falling);
    auto* lr = falling->GetComponent<LineRenderer>();
    const std::vector<Vector3> drawn = lr->positions();
    const float ink = GameManager::Instance()->lineCreator->starSlider->lengthDrawed;
    auto* rb = falling->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(host.StepUntil([&] { return !rb->simulated; }, 240)) << "the fallen line is still simulated";
    // Its highest drawn point was at -7.5; the line's own origin is where it started.
    EXPECT_LT(-7.5f + falling->transform()->position().y, LineCreator::kStopBelowY) << "it stopped too early";
    host.Step(60);
    EXPECT_TRUE(resting->GetComponent<Rigidbody2D>()->simulated);
    EXPECT_GT(resting->transform()->position().y, -9.6f);
    EXPECT_EQ(lr->positions(), drawn) << "the line's drawing changed";
    EXPECT_EQ(GameManager::Instance()->lineCreator->starSlider->lengthDrawed, ink) << "the ink spent changed";
}

TEST(FallenLineTest, OnlyABodyThatCanComeNoHigherStops) {
    const float floor = LineCreator::kStopBelowY, g = 9.81f;
    struct Case {
        const char* what;
        Rect box;
        Vector2 velocity;
        float gravity;
        bool stops;
    };
    const Case cases[] = {
        {"far below, falling", {-1, floor - 5, 2, 0.1f}, {0, -3}, g, true},
        {"far below, drifting sideways", {-1, floor - 5, 2, 0.1f}, {4, 0}, g, true},
        {"partly in the view", {-1, -10, 2, 3}, {0, -3}, g, false},
        {"just below the height, long enough to turn back above it", {-3, floor - 1, 6, 0.1f}, {0, -1}, g, false},
        {"below, thrown up hard enough to come back", {-1, floor - 2, 2, 0.1f}, {0, 10}, g, false},
        {"below, thrown up too slowly to come back", {-1, floor - 5, 2, 0.1f}, {0, 2}, g, true},
        {"below with no gravity to keep it there", {-1, floor - 5, 2, 0.1f}, {0, -3}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LineCreator::CannotComeBack(c.box, c.velocity, c.gravity), c.stops);
    }
}
