#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
class PhysicsTest : public ::testing::Test {
protected:
    // Some tests switch queriesHitTriggers on and leave it on, while others count on it being off.
    // Init and Shutdown around each test have to bring the default back.
    void SetUp() override {
        Engine::Reset();
        Physics2D::Init();
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }
    // The reverse of SetUp: objects go first, so their bodies and colliders are taken down while
    // physics is still running.
    void TearDown() override {
        Engine::Reset();
        Physics2D::Shutdown();
    }
    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::RunFrame(1.0f / 60);
    }
    static GameObject* Box(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr,
                           int layer = 0) {
        auto* g = GameObject::Create(name, parent);
        g->layer = layer;
        // Set after the parent is, and as a world position, so a child box lands at the given
        // point wherever its parent stands.
        g->transform()->SetPosition({at.x, at.y, 0});
        g->AddComponent<BoxCollider2D>()->size = size;
        return g;
    }
    static GameObject* Ball(const std::string& name, Vector2 at, float radius = 0.1f) {
        auto* g = GameObject::Create(name);
        g->transform()->SetPosition({at.x, at.y, 0});
        g->AddComponent<Rigidbody2D>();
        g->AddComponent<CircleCollider2D>()->radius = radius;
        return g;
    }
    static size_t ErrorsAndWarnings() {
        size_t n = 0;
        for (auto& e : Debug::Captured()) n += e.type == LogType::Error || e.type == LogType::Warning;
        return n;
    }
};

// Logs the other object's name, so a test can compare whole lists of contacts. A contact that
// repeats while two objects rest on each other would show up as a second entry.
class ContactRecorder : public Component {
public:
    std::vector<std::string> hits;
    Collision2D last;
    bool destroyOther = false;
    void OnCollisionEnter2D(Collision2D& c) override {
        hits.push_back("collide:" + c.gameObject()->name);
        // Kept as a copy, so a test can look at the contact long after the callback has returned.
        last = c;
        // Comes last because it destroys the other object in the middle of contact delivery, and
        // its name can no longer be read afterwards.
        if (destroyOther) DestroyImmediate(c.gameObject());
    }
    void OnTriggerEnter2D(Collider2D* other) override { hits.push_back("trigger:" + other->gameObject()->name); }
};
}  // namespace

TEST_F(PhysicsTest, RaycastReturnsTheClosestHitAndSkipsMaskedLayersAndTriggers) {
    int line = LayerMask::NameToLayer("Line");
    // Made far-to-near so creation order says nothing about distance.
    Box("far", {9, 0}, {1, 4});
    Box("middle", {6, 0}, {1, 4});
    Box("masked", {4, 0}, {1, 4}, nullptr, line);
    GameObject* trigger = Box("trigger", {2, 0}, {1, 4});
    trigger->GetComponent<Collider2D>()->isTrigger = true;
    Frame();

    // The mask has every bit set but the one for the layer to skip. The boxes are 1 wide, so their
    // near faces lie at 1.5 (trigger), 3.5 (masked), 5.5 (middle) and 8.5 (far). With the first
    // two left out, the ray stops at 5.5, a fraction of 5.5/20 = 0.275.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20, ~(1 << line));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "middle");
    EXPECT_NEAR(hit.point.x, 5.5f, 0.02f);
    EXPECT_NEAR(hit.distance, 5.5f, 0.02f);
    EXPECT_NEAR(hit.fraction, 5.5f / 20, 0.002f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);

    // With no mask given, the box at 3.5 is hit. The nearer trigger is still passed through until
    // the setting below is switched on.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20).collider->gameObject()->name, "masked");
    Physics2D::queriesHitTriggers = true;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20).collider->gameObject()->name, "trigger");
    // The nearest face is 1.5 away, so a ray of length 1 ends before it even with triggers
    // included.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1)) << "nothing within the distance";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 20)) << "a zero direction hits nothing";
}

// A discrete body (a droplet) moving a whole unit a step would pass a thin wall between two steps: it is slowed to
// arrive at the first solid shape on its path, and the droplets and triggers it crosses first do not stop it.
TEST_F(PhysicsTest, AFastDiscreteBodyStopsAtTheFirstSolidShapeOnItsPathPastDropletsAndTriggers) {
    auto discrete = [](GameObject* g) {
        auto* rb = g->GetComponent<Rigidbody2D>();
        rb->collisionDetectionMode = CollisionDetectionMode2D::Discrete;
        rb->gravityScale = 0;
        return rb;
    };
    Rigidbody2D* fast = discrete(Ball("fast", {0, 0}, 0.05f));
    discrete(Ball("droplet on the way", {0.25f, 0.33f}, 0.05f))->GetComponent<CircleCollider2D>()->radius = 0.35f;
    Box("trigger on the way", {0.4f, 0}, {0.05f, 2})->GetComponent<Collider2D>()->isTrigger = true;
    Box("thin wall", {0.6f, 0}, {0.02f, 2});
    Frame();
    fast->SetVelocity({60, 0});
    Frame();
    const float x = fast->transform()->position().x;
    EXPECT_LT(x, 0.6f - 0.01f - 0.05f) << "it stops short of the wall";
    EXPECT_GT(x, 0.45f) << "the droplet and the trigger on its way do not stop it";
}

TEST_F(PhysicsTest, OverlapQueriesFindContainedPointsAndCapAtTheBuffer) {
    GameObject* cup = Box("cup", {0, 0}, {2, 2});
    auto* cupCollider = cup->GetComponent<Collider2D>();
    cupCollider->isTrigger = true;
    int liquid = LayerMask::NameToLayer("Liquid");
    // The drops sit from x = -0.7 to 0.7, all inside the cup, which reaches from -1 to 1. They are
    // 0.2 apart and 0.1 wide, so no drop touches its neighbour.
    for (int i = 0; i < 8; ++i)
        Box("drop" + std::to_string(i), {-0.7f + 0.2f * (float)i, 0}, {0.1f, 0.1f}, nullptr, liquid);
    Box("outside", {5, 0}, {1, 1});
    // No step yet: settings given right after AddComponent already count for queries.

    Collider2D* buf[16];
    ContactFilter2D filter;
    EXPECT_EQ(cupCollider->OverlapCollider(filter, buf, 16), 8);
    // The result is the number of entries written and not the number found, so it never exceeds
    // the room given.
    EXPECT_EQ(cupCollider->OverlapCollider(filter, buf, 3), 3) << "more candidates than room";
    filter.SetLayerMask(1 << LayerMask::NameToLayer("Cup"));
    EXPECT_EQ(cupCollider->OverlapCollider(filter, buf, 16), 0);

    Collider2D* drop0 = GameObject::Find("drop0")->GetComponent<Collider2D>();
    // Also removes the layer mask set above, so what is left out next is left out only for being a
    // trigger.
    filter = {};
    EXPECT_EQ(drop0->OverlapCollider(filter, buf, 16), 0) << "triggers are left out unless asked for";
    filter.useTriggers = true;
    ASSERT_EQ(drop0->OverlapCollider(filter, buf, 16), 1);
    EXPECT_EQ(buf[0], cupCollider);

    EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.3f}), GameObject::Find("outside")->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), nullptr) << "only the trigger is there";
    // Asking one collider directly works even though it is a trigger; only the world-wide query
    // obeys the global setting.
    EXPECT_TRUE(cupCollider->OverlapPoint({0.9f, 0.9f}));
    Physics2D::queriesHitTriggers = true;
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), cupCollider);
}

TEST_F(PhysicsTest, KinematicBodyTurnedDynamicFallsAndWritesItsPoseBack) {
    GameObject* pump = GameObject::Create("pump");
    pump->transform()->SetPosition({3, 2, 0});
    pump->transform()->SetRotation(90);
    GameObject* drop = GameObject::Create("drop", pump->transform());
    drop->transform()->SetLocalPosition({1, 0, 5});  // world (3, 3)
    auto* rb = drop->AddComponent<Rigidbody2D>();
    // The body is switched to kinematic before the first step, so gravity never gets to act on it
    // in the ten frames below.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    drop->AddComponent<CircleCollider2D>()->radius = 0.1f;
    Frame(10);
    EXPECT_NEAR(drop->transform()->position().y, 3, 1e-4f) << "kinematic bodies ignore gravity";
    // A kinematic body reports no mass, as in Box2D. Turning it dynamic has to bring the mass of
    // its collider back.
    EXPECT_EQ(rb->mass(), 0);

    rb->SetBodyType(RigidbodyType2D::Dynamic);
    EXPECT_GT(rb->mass(), 0);
    Frame(30);
    Vector3 p = drop->transform()->position();
    // Half a second of falling takes it from 3 to below 2. The parent is turned by 90 degrees, so
    // a world pose written back without converting it to local space would move x as well.
    EXPECT_LT(p.y, 2.0f);
    EXPECT_NEAR(p.x, 3, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 5) << "z is kept";
    EXPECT_LT(rb->velocity().y, -3);

    // A position set between frames has to move the body too; otherwise the next write-back would
    // put the old place into the transform again.
    drop->transform()->SetPosition({-4, 10, 5});  // a teleport by code
    Frame();
    EXPECT_NEAR(drop->transform()->position().x, -4, 1e-3f);
    EXPECT_GT(drop->transform()->position().y, 9.5f);
}

TEST_F(PhysicsTest, ContactsAreDeliveredOncePerBeginAndMayDestroyTheOther) {
    GameObject* floor = Box("floor", {0, 0}, {10, 1});
    auto* floorRec = floor->AddComponent<ContactRecorder>();
    GameObject* ball = Ball("ball", {0, 1});
    auto* ballRec = ball->AddComponent<ContactRecorder>();
    Frame(60);
    EXPECT_EQ(floorRec->hits, std::vector<std::string>{"collide:ball"}) << "resting contact does not repeat";
    EXPECT_EQ(ballRec->hits, std::vector<std::string>{"collide:floor"});
    // The ball starts at y = 1 with its lower edge at 0.9 and falls 0.4 onto the floor's top at
    // 0.5, which is also where the contact point is expected.
    EXPECT_LT(floorRec->last.relativeVelocity.y, -1) << "the ball came down onto the floor";
    EXPECT_LT(floorRec->last.normal.y, -0.99f) << "from the ball towards the floor";
    EXPECT_NEAR(floorRec->last.point.y, 0.5f, 0.02f);
    // In this record otherRigidbody is the body of the side that receives the callback, not of the
    // object it hit: the floor has none, and the ball gets its own.
    EXPECT_EQ(floorRec->last.otherRigidbody, nullptr);
    EXPECT_EQ(ballRec->last.otherRigidbody, ball->GetComponent<Rigidbody2D>());

    // Both sides destroy the other on contact: whichever hears first wins and the pair's other half is skipped.
    Ref<GameObject> wall = Box("wall", {20, 0}, {1, 1});
    Ref<GameObject> rock = Ball("rock", {20, 1});
    // Both are held through Ref, because one of them is destroyed inside a callback and a plain
    // pointer could not tell which.
    for (GameObject* g : {wall.get(), rock.get()}) g->AddComponent<ContactRecorder>()->destroyOther = true;
    floorRec->hits.clear();
    Frame(60);
    EXPECT_NE((bool)wall, (bool)rock) << "exactly one survives";
    GameObject* survivor = wall ? wall.get() : rock.get();
    // The survivor is the one whose callback ran and destroyed the other, so it has heard of this
    // contact once.
    EXPECT_EQ(survivor->GetComponent<ContactRecorder>()->hits.size(), 1u);
    EXPECT_EQ(ErrorsAndWarnings(), 0u);
}

TEST_F(PhysicsTest, CompoundBodyCarriesChildCollidersAndReportsItsChildTrigger) {
    GameObject* cup = GameObject::Create("cup");
    cup->transform()->SetPosition({0, 0, 0});
    auto* cupBody = cup->AddComponent<Rigidbody2D>();
    cupBody->SetBodyType(RigidbodyType2D::Kinematic);
    auto* cupRec = cup->AddComponent<ContactRecorder>();
    // Neither child has a body of its own, so both colliders attach to the cup's body above them
    // in the hierarchy.
    Box("bottom", {0, -0.5f}, {2, 0.2f}, cup->transform());
    GameObject* inside = Box("inside", {0, 0.5f}, {1.6f, 1.6f}, cup->transform());
    inside->GetComponent<Collider2D>()->isTrigger = true;
    auto* insideRec = inside->AddComponent<ContactRecorder>();
    Ball("drop", {0, 2});
    Frame(60);

    EXPECT_EQ(inside->GetComponent<Collider2D>()->attachedRigidbody(), cupBody);
    EXPECT_EQ(insideRec->hits, std::vector<std::string>{"trigger:drop"});
    // The two contacts are compared as a set: sorting removes the order in which the drop met the
    // trigger and the bottom.
    std::sort(cupRec->hits.begin(), cupRec->hits.end());
    EXPECT_EQ(cupRec->hits, (std::vector<std::string>{"collide:drop", "trigger:drop"}))
        << "the body's object hears about its children's contacts";
    // The bottom's upper face is at -0.5 + 0.1 = -0.4, and the drop's radius of 0.1 puts its
    // centre at -0.3.
    EXPECT_NEAR(GameObject::Find("drop")->transform()->position().y, -0.3f, 0.03f) << "resting on the bottom";

    cup->transform()->SetPosition({5, 0, 0});
    Frame();
    Rect b = GameObject::Find("bottom")->GetComponent<Collider2D>()->bounds();
    // The x of the bounds is their left edge, so half the width is added to get the centre.
    EXPECT_NEAR(b.x + b.width / 2, 5, 1e-3f) << "children's shapes move with the body";
}

TEST_F(PhysicsTest, PolygonPathsBecomeConvexShapesAndBadPathsAreRejected) {
    struct Case {
        const char* what;
        std::vector<Vector2> path;
        int shapes;
        bool logged;
    };
    // The 10-gon is convex but still needs two shapes, as a Box2D polygon holds at most 8 corners
    // by default. The U has two inner corners and comes apart into its base and two arms. The bow
    // tie is refused because its edges cross at (0.5, 0.5).
    const Case cases[] = {
        {"line segment", {{0, 0.05f}, {0, -0.05f}, {1, -0.05f}, {1, 0.05f}}, 1, false},
        {"short segment", {{0, 0.05f}, {0, -0.05f}, {0.15f, -0.05f}, {0.15f, 0.05f}}, 1, false},
        {"U shape", {{0, 0}, {3, 0}, {3, 2}, {2.8f, 2}, {2.8f, 0.2f}, {0.2f, 0.2f}, {0.2f, 2}, {0, 2}}, 3, false},
        {"convex 10-gon",
         {{1, 0},
          {0.81f, 0.59f},
          {0.31f, 0.95f},
          {-0.31f, 0.95f},
          {-0.81f, 0.59f},
          {-1, 0},
          {-0.81f, -0.59f},
          {-0.31f, -0.95f},
          {0.31f, -0.95f},
          {0.81f, -0.59f}},
         2,
         false},
        {"two points", {{0, 0}, {1, 0}}, 0, true},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0, true},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, 0, true},
        {"coincident points", {{0, 0}, {0.001f, 0}, {0.001f, 0.002f}}, 0, true},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::ClearCaptured();
        // The object carries the case's label as its name, which is what the log line is searched
        // for.
        GameObject* g = GameObject::Create(c.what);
        auto* poly = g->AddComponent<PolygonCollider2D>();
        poly->AddPath(c.path);
        EXPECT_EQ(poly->shapeCount(), c.shapes);
        // Exactly one line for a bad path, and none for a good one.
        EXPECT_EQ(ErrorsAndWarnings(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(Debug::Contains(c.what)) << "the log line names the object";
        }
    }

    // Paths append, and replacing one rebuilds the shapes.
    auto* line = GameObject::Create("stroke")->AddComponent<PolygonCollider2D>();
    for (int i = 0; i < 15; ++i) {
        float x = 0.15f * (float)i;
        // Each piece shares an edge with the one before it, yet the pieces stay separate paths
        // with one shape each.
        line->AddPath({{x, 0.05f}, {x, -0.05f}, {x + 0.15f, -0.05f}, {x + 0.15f, 0.05f}});
    }
    EXPECT_EQ(line->pathCount(), 15);
    EXPECT_EQ(line->shapeCount(), 15);
    // An empty path takes its shape away, leaving 14 of the 15. The frame at the end runs physics
    // with the shapes rebuilt in this way.
    line->SetPath(3, {});
    EXPECT_EQ(line->shapeCount(), 14);
    Frame();
}

namespace {
// The shoelace sum, positive when the points run counter-clockwise and negative when they run
// clockwise. The unit square from (0, 0) through (1, 0) adds up to 2, halved to 1. The products
// are taken in double so that many small terms keep their precision.
double Area(const std::vector<Vector2>& loop) {
    double a = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        Vector2 p = loop[i], q = loop[(i + 1) % loop.size()];
        a += (double)p.x * q.y - (double)q.x * p.y;
    }
    return a / 2;
}
}  // namespace

// Outlines as large as a level may hold split into valid convex pieces that cover them exactly.
TEST_F(PhysicsTest, LargeOutlinesSplitIntoPiecesThatCoverThem) {
    // A comb has four points a tooth and three for its back, so 63 teeth make an outline of 255
    // points.
    for (int teeth : {1, 16, 63}) {
        SCOPED_TRACE(teeth);
        std::vector<Vector2> comb;
        for (int i = 0; i < teeth; ++i) {
            float x = 0.1f * (float)i;
            // Up one side of the tooth, across its tip, down to 0.2, and then aslant to the foot
            // of the next tooth at 0. That gives an inner corner between teeth and no straight run
            // the splitter could merge.
            comb.insert(comb.end(), {{x, 0}, {x, 1}, {x + 0.05f, 1}, {x + 0.05f, 0.2f}});
        }
        comb.insert(comb.end(), {{0.1f * (float)teeth, 0}, {0.1f * (float)teeth, -0.5f}, {0, -0.5f}});
        for (bool clockwise : {false, true}) {
            // Both directions are tried. As built, the comb runs clockwise, along the teeth to the
            // right and back underneath, and reversing it gives the other direction.
            std::vector<Vector2> outline = comb;
            if (clockwise) std::reverse(outline.begin(), outline.end());
            std::vector<std::vector<Vector2>> pieces;
            std::string why;
            ASSERT_TRUE(ConvexDecomposition::Decompose(outline, pieces, why)) << why;
            double covered = 0;
            for (auto& p : pieces) {
                EXPECT_TRUE(ConvexDecomposition::IsValidPolygon(p.data(), (int)p.size()));
                EXPECT_GT(Area(p), 0) << "pieces run counter-clockwise";
                covered += Area(p);
            }
            // The outline's area is negative in one of the two directions, hence the absolute
            // value. One tooth with its share of the back covers 0.05 + 0.005 + 0.05 = 0.105.
            EXPECT_NEAR(covered, std::fabs(Area(outline)), 1e-4);
            // Joined across diagonals, far fewer pieces than the triangles of the split.
            EXPECT_LT(pieces.size(), outline.size() - 2);
        }
    }
}

TEST_F(PhysicsTest, BadSettingsAreLoggedAndNeverReachBox2D) {
    struct Case {
        const char* what;
        void (*make)(GameObject*);
    };
    const Case cases[] = {
        {"position not a number",
         [](GameObject* g) {
             g->transform()->SetPosition({NAN, 0, 0});
             g->AddComponent<Rigidbody2D>();
             g->AddComponent<CircleCollider2D>();
         }},
        {"negative radius",
         [](GameObject* g) {
             g->AddComponent<Rigidbody2D>();
             // Set after AddComponent has returned, so the bad value can only be noticed later,
             // when the collider is next used.
             g->AddComponent<CircleCollider2D>()->radius = -1;
         }},
        {"zero-size box",
         [](GameObject* g) {
             g->AddComponent<Rigidbody2D>();
             g->AddComponent<BoxCollider2D>()->size = {0, 1};
         }},
        {"density not a number",
         [](GameObject* g) {
             g->AddComponent<Rigidbody2D>();
             g->AddComponent<CircleCollider2D>()->density = NAN;
         }},
        {"scaled to nothing",
         [](GameObject* g) {
             // The path itself is a good triangle; only the scale flattens it to a point.
             g->transform()->SetLocalScale({0, 0, 1});
             g->AddComponent<Rigidbody2D>();
             g->AddComponent<PolygonCollider2D>()->AddPath({{0, 0}, {1, 0}, {0, 1}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::ClearCaptured();
        c.make(GameObject::Create(c.what));
        // Gives the settings time to be picked up by a step, as most of them are changed after the
        // component was added.
        Frame(3);
        EXPECT_GE(ErrorsAndWarnings(), 1u);
        EXPECT_TRUE(Debug::Contains(c.what));
        // Some cases may log more than one line, so the count is remembered here and must not grow
        // over three more frames.
        size_t logged = ErrorsAndWarnings();
        Frame(3);
        EXPECT_EQ(ErrorsAndWarnings(), logged) << "said once, not every step";
    }
}

TEST_F(PhysicsTest, IgnoredLayerPairsDoNotCollide) {
    int liquid = LayerMask::NameToLayer("Liquid"), line = LayerMask::NameToLayer("Line");
    Physics2D::IgnoreLayerCollision(liquid, line);
    // Asked with the layers the other way round, because a pair is ignored whichever of the two
    // comes first.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(line, liquid));
    Box("floor", {0, 0}, {10, 1}, nullptr, line);
    GameObject* drop = Ball("drop", {0, 1});
    drop->layer = liquid;  // picked up before the next step
    // Stays on the default layer as a control: it shows that the floor still holds what is not
    // ignored. It rests at the floor's top of 0.5 plus its radius of 0.1.
    GameObject* rock = Ball("rock", {1, 1});
    Frame(60);
    EXPECT_LT(drop->transform()->position().y, -1) << "fell through the ignored layer";
    EXPECT_NEAR(rock->transform()->position().y, 0.6f, 0.02f) << "other layers still land";

    Physics2D::IgnoreLayerCollision(liquid, line, false);
    drop->transform()->SetPosition({0, 1, 0});
    // The drop has been falling for a second, and moving it does not say that it should stop.
    // Clearing the speed lets it fall from rest, as the rock did.
    drop->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Frame(60);
    EXPECT_NEAR(drop->transform()->position().y, 0.6f, 0.02f) << "collides again once restored";
}
