// Where the water goes once it leaves a pump: down a gentle drawn line and off its foot, across the view from a
// strong pump turned sideways, and as high above a pump turned up as the linter reckons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "gameplay/PlayedLevel.h"
#include "gameplay/Pump.h"
#include "platform/core/GameObject.h"
#include "support/TestHost.h"

namespace {
LevelObject Make(LevelObjectKind kind, Vector2 pos) {
    LevelObject o;
    o.kind = kind;
    o.pos = pos;
    return o;
}

TestHost::Options Scene(const char* name) {
    TestHost::Options o;
    o.startScene = name;
    return o;
}

// The play scene with one pump and the given objects, and a cup far off in the corner (a level needs one).
struct Play {
    TestHost setup{Scene("Menu")};  // the package, for building the request
    std::unique_ptr<TestHost> host;

    Play(LevelObject pump, std::vector<LevelObject> objects) {
        PlayedLevel::Request r;
        r.level.threeStarLength = 20;
        r.level.objects = std::move(objects);
        r.level.objects.push_back(pump);
        LevelObject slab = Make(LevelObjectKind::Wall, {4.4f, -8.5f});
        slab.size = {1.6f, 0.3f};
        r.level.objects.push_back(slab);
        r.level.objects.push_back(Make(LevelObjectKind::Cup, {4.4f, -7.2f}));
        r.title = "Water";
        PlayedLevel::Arm(r);
        host = std::make_unique<TestHost>(Scene("MainGame"));
        host->Step(5);
    }
    // The pump's droplets, in the order it released them.
    static std::vector<Vector2> Droplets() {
        std::vector<Vector2> out;
        if (GameObject* g = GameObject::Find("Pump"))
            for (Transform* d : g->transform()->children()) out.push_back({d->position().x, d->position().y});
        return out;
    }
};
}  // namespace

// A stream poured onto the top of a drawn line of 10 or 18 degrees, held on two pegs, runs down it and a good part of
// it has poured off the foot within four seconds: water that rolled to a stop or fell asleep on a gentle line would
// not, nor would water caught in the dips a hand's wobble leaves between the drawn points.
TEST(WaterFlowTest, AStreamRunsDownAGentleDrawnLineAndPoursOffItsFoot) {
    struct Case {
        float slope;   // degrees
        int points;    // the stroke's points, evenly spaced
        float wobble;  // how far each point is off the straight line, up or down, world units
    } cases[] = {{10, 21, 0}, {18, 21, 0}, {18, 48, 0.03f}};
    for (const Case& c : cases) {
        const float slope = c.slope;
        SCOPED_TRACE(testing::Message() << slope << " degrees, wobble " << c.wobble);
        const Vector2 top{-4.6f, 2.0f};
        const float run = 7.6f;
        const Vector2 foot{top.x + run, top.y - run * std::tan(slope * Mathf::Deg2Rad)};
        LevelObject pump = Make(LevelObjectKind::Pump, {-4.0f, 5.0f});
        pump.amountOfWater = 30;
        std::vector<LevelObject> pegs;
        for (float f : {0.15f, 0.85f}) {
            pegs.push_back(
                Make(LevelObjectKind::Peg, {top.x + (foot.x - top.x) * f, top.y + (foot.y - top.y) * f - 0.4f}));
            pegs.back().radius = 0.2f;
        }
        Play p(pump, pegs);
        std::vector<Vector2> stroke;
        unsigned seed = 7;  // a fixed hand
        for (int i = 0; i < c.points; ++i) {
            seed = seed * 1103515245u + 12345u;
            const float off = c.wobble * ((float)((seed >> 16) & 0x7fff) / 16383.5f - 1);
            stroke.push_back(top + (foot - top) * ((float)i / (float)(c.points - 1)) + Vector2{0, off});
        }
        p.host->Stroke(stroke);
        p.host->Step(4 * 60);
        std::vector<Vector2> drops = Play::Droplets();
        ASSERT_EQ(drops.size(), 30u);
        const long past = std::count_if(drops.begin(), drops.end(), [&](Vector2 d) { return d.x > foot.x; });
        EXPECT_GE(past, 10) << "droplets past the foot of the line";
    }
}

// A pump turned sideways throws its water as far as its strength says: the usual push lets it fall close by, five
// times it crosses most of the view; turned up, the water climbs about as high as Pump::Rise (what the linter counts
// on) and no higher.
TEST(WaterFlowTest, AStrongPumpThrowsItsWaterFarAndHigh) {
    struct Case {
        float rotation, strength;
        float minX, maxX;  // where the first droplets are when they have fallen 4 units below the outlet
    } sideways[] = {{90, 1, -4.5f, -2.5f}, {90, 5, 1.0f, 4.5f}};
    for (const Case& c : sideways) {
        SCOPED_TRACE(c.strength);
        LevelObject pump = Make(LevelObjectKind::Pump, {-5.0f, 4.0f});
        pump.rotation = c.rotation;
        pump.strength = c.strength;
        pump.amountOfWater = 10;
        LevelObject ledge = Make(LevelObjectKind::Wall, {-4, -3});
        ledge.size = {0.6f, 0.3f};
        Play p(pump, {ledge});
        p.host->Stroke({{-4.2f, -2.7f}, {-3.8f, -2.7f}});  // the first line starts play
        std::vector<float> at;                             // x of each droplet as it falls through y = 0
        std::vector<Vector2> last;
        for (int f = 0; f < 120; ++f) {
            p.host->Step();
            std::vector<Vector2> drops = Play::Droplets();
            for (size_t i = 0; i < drops.size() && i < last.size(); ++i)
                if (last[i].y >= 0 && drops[i].y < 0) at.push_back(drops[i].x);
            last = drops;
        }
        ASSERT_GE(at.size(), 5u);
        for (float x : at) {
            EXPECT_GT(x, c.minX);
            EXPECT_LT(x, c.maxX);
        }
    }
    for (float strength : {4.0f, 8.0f}) {
        SCOPED_TRACE(strength);
        LevelObject pump = Make(LevelObjectKind::Pump, {0.0f, 0.0f});
        pump.rotation = 180;
        pump.strength = strength;
        pump.amountOfWater = 1;
        LevelObject ledge = Make(LevelObjectKind::Wall, {-4, -3});
        ledge.size = {0.6f, 0.3f};
        Play p(pump, {ledge});
        p.host->Stroke({{-4.2f, -2.7f}, {-3.8f, -2.7f}});
        float start = 0, highest = -1e9f;
        for (int f = 0; f < 90; ++f) {
            p.host->Step();
            std::vector<Vector2> drops = Play::Droplets();
            if (drops.empty()) continue;
            if (highest < -1e8f) start = drops[0].y;
            highest = std::max(highest, drops[0].y);
        }
        const float rise = Pump::Rise(180, strength);
        EXPECT_NEAR(highest - start, rise, 0.2f * rise) << "climbed " << highest - start << ", reckoned " << rise;
    }
}
