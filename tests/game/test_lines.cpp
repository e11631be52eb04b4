// Drawn lines as bodies: a straight run is one shape and a corner stays where it was drawn; a line that fell
// where it can never matter again stops being simulated.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "gameplay/LineShape.h"
#include "gameplay/Prefabs.h"
#include "gameplay/StarSlider.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "support/TestHost.h"

namespace {
TestHost::Options LinesPlayAt(int level) {
    TestHost::Options o;
    o.startScene = "MainGame";
    o.prefs = {{"curLevel", std::to_string(level)}};
    return o;
}

GameObject* LastDrawnLine() {
    Transform* t = GameManager::Instance()->lineCreator->transform();
    return t->childCount() ? t->GetChild(t->childCount() - 1)->gameObject() : nullptr;
}

// Points every `step` units from a to b, each pushed off the straight path by wobble(k).
template <class F>
std::vector<Vector2> WobblyPath(Vector2 a, Vector2 b, int segments, F wobble) {
    std::vector<Vector2> points;
    Vector2 n = Vector2{-(b - a).y, (b - a).x}.normalized();
    for (int k = 0; k <= segments; ++k) points.push_back(Vector2::Lerp(a, b, (float)k / segments) + n * wobble(k));
    return points;
}
std::vector<Vector2> StraightPath(Vector2 a, Vector2 b, int segments) {
    return WobblyPath(a, b, segments, [](int) { return 0.0f; });
}
std::vector<Vector2> JoinedPath(std::vector<Vector2> a, const std::vector<Vector2>& b) {
    a.insert(a.end(), b.begin() + 1, b.end());
    return a;
}
}  // namespace

TEST(LineShapeTest, StraightRunsMergeAndCornersStay) {
    const float tol = LineShape::kMergeTolerance;
    struct Case {
        const char* what;
        std::vector<Vector2> points;
        std::vector<size_t> corners;
    };
    const Case cases[] = {
        {"too few points", {{0, 0}}, {}},
        {"one segment", {{0, 0}, {1, 0}}, {0, 1}},
        {"a straight stroke", StraightPath({-3, 1}, {3, -1}, 40), {0, 40}},
        {"a hand's wobble within the tolerance",
         WobblyPath({0, 0}, {4, 0}, 20, [&](int k) { return k % 2 ? 0.45f * tol : -0.45f * tol; }),
         {0, 20}},
        {"a V", JoinedPath(StraightPath({-2, 1}, {0, -1}, 10), StraightPath({0, -1}, {2, 1}, 10)), {0, 10, 20}},
        {"a stroke that doubles back on itself",
         JoinedPath(StraightPath({0, 0}, {2, 0}, 10), StraightPath({2, 0}, {1, 0}, 5)),
         {0, 10, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LineShape::Corners(c.points), c.corners);
    }
}

TEST(LineShapeTest, ALineWeighsWhatItsSegmentsDidAndAVHoldsADroplet) {
    TestHost host(LinesPlayAt(1));
    host.Step();
    // The same gentle arc built with a band per segment and merged: the same mass within a hair.
    auto arc = WobblyPath({-3, 2}, {3, 2}, 40, [](int k) { return 0.4f * std::sin(3.14159265f * (float)k / 40); });
    auto body = [](const char* name) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<Rigidbody2D>()->gravityScale = 0;
        return g->AddComponent<PolygonCollider2D>();
    };
    PolygonCollider2D* perSegment = body("per segment");
    for (size_t k = 1; k < arc.size(); ++k) perSegment->AddPath(LineShape::Band(arc[k - 1], arc[k]));
    PolygonCollider2D* merged = body("merged");
    LineShape::Build(*merged, arc, perSegment->density);
    EXPECT_LT(merged->shapeCount(), 12) << "an arc of 40 segments is a few straight runs";
    float m0 = perSegment->attachedRigidbody()->mass(), m1 = merged->attachedRigidbody()->mass();
    EXPECT_NEAR(m1, m0, 0.01f * m0);

    // A V held still low in the view, where level 1 has nothing: a droplet dropped over it settles at its corner.
    GameObject* v = GameObject::Create("V");
    v->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    auto vPoints =
        JoinedPath(StraightPath({-2.0f, -5.0f}, {-1.0f, -7.0f}, 12), StraightPath({-1.0f, -7.0f}, {0.0f, -5.0f}, 12));
    LineShape::Build(*v->AddComponent<PolygonCollider2D>(), vPoints, 2);
    GameObject* drop = Instantiate(Prefabs::Droplet(), Vector3{-1.3f, -4.0f, 0}, 0);
    host.Step(180);
    Vector3 at = drop->transform()->position();
    EXPECT_NEAR(at.x, -1.0f, 0.15f);
    EXPECT_GT(at.y, -7.0f) << "the droplet fell through the corner";
    EXPECT_LT(at.y, -6.5f) << "the droplet did not reach the corner";
}

TEST(FallenLineTest, ALineWhollyBelowTheViewStopsAndOneStillInItGoesOn) {
    TestHost host(LinesPlayAt(1));
    host.Step();
    // A line drawn low in the view over nothing falls out of it; a line resting on a wall in the view stays.
    LevelObject wall;
    wall.kind = LevelObjectKind::Wall;
    wall.pos = {2.5f, -8.5f};
    wall.size = {3.0f, 0.3f};
    Prefabs::BuildLevelObject(wall, GameManager::Instance()->transform());
    host.Step();
    host.Stroke(StraightPath({1.5f, -8.0f}, {3.5f, -8.0f}, 8));
    GameObject* resting = LastDrawnLine();
    host.Stroke(StraightPath({-3.5f, -8.0f}, {-1.5f, -7.5f}, 8));
    GameObject* falling = LastDrawnLine();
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
