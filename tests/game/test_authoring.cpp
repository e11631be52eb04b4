#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "authoring/AuthoringTools.h"
#include "authoring/DifficultyCheck.h"
#include "authoring/LevelAuthor.h"
#include "authoring/LevelLinter.h"
#include "authoring/LevelProbe.h"
#include "authoring/LevelVerifier.h"
#include "authoring/StrokeMaker.h"
#include "authoring/ToolOptions.h"
#include "gameplay/LevelFormat.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Pump.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/storage/FileIO.h"
#include "support/TestHost.h"

namespace {
// The object stays in the world until the caller destroys it through the returned collider, so a
// loop that makes one per case has to remove it again.
BoxCollider2D* Box(Vector2 centre, Vector2 size, float rotation = 0) {
    GameObject* g = GameObject::Create("Box");
    g->transform()->SetPosition({centre.x, centre.y, 0});
    g->transform()->SetRotation(rotation);
    auto* c = g->AddComponent<BoxCollider2D>();
    c->size = size;
    return c;
}
}  // namespace

// Broken levels the file shows: each is a lint error naming the object, and a sound level is clean.
TEST(LevelLinterTest, LevelsThatCannotPlayAreErrors) {
    LevelData sound;
    std::string err;
    std::string text;
    // The later cases are copies of this level, so the test stops here if it cannot be read or
    // parsed.
    ASSERT_TRUE(FileIO::ReadAllText(std::string(BRIMLY_SOURCE_DIR) + "/assets/levels/level1.json", text));
    ASSERT_TRUE(LevelFormat::Parse(text, sound, err)) << err;
    // Works on a copy, so each case carries just its own fault and the sound level stays as it
    // was. The check for exactly one problem per case relies on that.
    auto with = [&](std::function<void(LevelData&)> change) {
        LevelData l = sound;
        change(l);
        return l;
    };
    // The kind and position are set before the callback runs, so a case states only what matters
    // to it and keeps the defaults for the rest.
    auto object = [](LevelObjectKind kind, std::function<void(LevelObject&)> set) {
        LevelObject o;
        o.kind = kind;
        o.pos = {0, -2};
        set(o);
        return o;
    };
    struct Case {
        const char* what;
        LevelData level;
        const char* problem;  // nullptr: clean
    };
    const Case cases[] = {
        {"level 1 as it is", sound, nullptr},
        {"no cup", with([](LevelData& l) {
             // Removes all cups rather than a particular one, so the case does not depend on how
             // many the level has or where they stand in the list.
             std::erase_if(l.objects, [](const LevelObject& o) { return o.kind == LevelObjectKind::Cup; });
         }),
         "has no cup"},
        {"zero-size wall", with([&](LevelData& l) {
             // A millionth of a unit is not exactly zero, so a linter that only compared sizes
             // with zero would miss this wall.
             l.objects.push_back(object(LevelObjectKind::Wall, [](LevelObject& o) { o.size = {1e-6f, 1e-6f}; }));
         }),
         "thinner than"},
        {"hair-thin heat plate", with([&](LevelData& l) {
             // Only the height is too small. The width of 2 must not make up for it.
             l.objects.push_back(object(LevelObjectKind::Heat, [](LevelObject& o) { o.size = {2, 0.001f}; }));
         }),
         "thinner than"},
        {"self-crossing polygon", with([&](LevelData& l) {
             l.objects.push_back(object(LevelObjectKind::Polygon, [](LevelObject& o) {
                 // The edges (0,0)-(1,1) and (1,0)-(0,1) cross at (0.5, 0.5).
                 o.points = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
             }));
         }),
         "crosses itself"},
        {"polygon touching itself", with([&](LevelData& l) {
             l.objects.push_back(object(LevelObjectKind::Polygon, [](LevelObject& o) {
                 // The fourth point (1,0) lies on the first edge, from (0,0) to (2,0). The outline
                 // touches itself there without passing through, which is reported with another
                 // message than a crossing.
                 o.points = {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}};
             }));
         }),
         "has no physics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto problems = LevelLinter::LintData(c.level);
        if (!c.problem) {
            // The streamed part is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // Stops the test before the indexing below if nothing was reported, and also catches a
        // second complaint about the same fault.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        // rfind from position 0 can match only at the very start, so this asks whether the message
        // begins with the level's name.
        EXPECT_EQ(problems[0].rfind("level 1: ", 0), 0u) << problems[0];
    }
}

TEST(LevelLinterTest, OnlyOverlapsDeeperThanTheToleranceCount) {
    TestHost host;
    host.Step();
    struct Case {
        const char* what;
        float gap;  // between a slab's top and a box's bottom; negative overlaps
        float rotation;
        bool reported;
    } cases[] = {
        {"apart", 0.1f, 0, false},
        {"touching", 0, 0, false},
        {"sunk a little", -0.01f, 0, false},
        {"sunk past the tolerance", -0.05f, 0, true},
        {"tilted and sunk deep", -0.2f, 30, true},
        {"inside", -0.6f, 0, true},
    };
    BoxCollider2D* slab = Box({0, 0}, {2.4f, 0.3f});
    for (auto& c : cases) {
        // 0.15 is half the slab's height and 0.4 half the box's. With a gap of -0.05 the centre
        // sits at 0.5 and the unrotated bottom at 0.1, which is 0.05 below the slab's top at 0.15.
        // With -0.6 the box spans -0.45 to 0.35 and covers the slab's whole thickness.
        BoxCollider2D* box = Box({0.3f, 0.15f + 0.4f + c.gap}, {0.8f, 0.8f}, c.rotation);
        EXPECT_EQ(LevelLinter::OverlapDeeperThan(*slab, *box, LevelLinter::kTouchTolerance), c.reported) << c.what;
        // The same pair the other way round: the answer must not depend on which collider comes
        // first.
        EXPECT_EQ(LevelLinter::OverlapDeeperThan(*box, *slab, LevelLinter::kTouchTolerance), c.reported) << c.what;
        DestroyImmediate(box->gameObject());
    }
}

TEST(LevelVerifierTest, ALosingStrokeEndsTheRunOnceTheCupsCannotFillAndCountsInkLikeTheDrawer) {
    TestHost host;  // opens the package for the hint
    // A short stroke in the bottom corner, far from the water: it starts play and catches nothing.
    HintFile::Line stroke = StrokeMaker::Straight({-4.8f, -8.8f}, {-3.2f, -8.6f});
    LevelVerifier::RunOptions ro;
    LevelVerifier::Result r = LevelVerifier::Play(1, {stroke}, ro);
    EXPECT_FALSE(r.won);
    // Either reason is a proper loss, and the test does not fix which one the simulation reaches
    // first.
    EXPECT_TRUE(r.why == "too little water is left" || r.why == "the water came to rest") << r.why;
    EXPECT_LT(r.seconds, 6.0f) << "decided before the count-down would restart the level";
    // The ink spent in play has to agree with the length worked out from the stroke alone.
    EXPECT_NEAR(r.ink, LevelVerifier::InkOf({stroke}), 1e-3f);
}

// Each seed run is its own game: the droplets fall differently (so the runs differ), and the hint wins on
// every one; a stroke that catches nothing loses on every one.
TEST(LevelVerifierTest, SeedRunsPlayTheStrokesOnSeedsInARow) {
    TestHost host;  // opens the package for the hint
    LevelVerifier::RunOptions ro;
    ro.seed = 5;
    auto hint = LevelVerifier::SeedRuns(2, LevelVerifier::HintStrokes(2), ro, 3);
    ASSERT_EQ(hint.size(), 3u);
    std::set<long> seconds;  // to the millisecond: when the cups were full
    for (auto& r : hint) {
        EXPECT_TRUE(r.won && r.stars == 3) << LevelVerifier::Format(r);
        seconds.insert(std::lround(r.seconds * 1000));
    }
    EXPECT_GT(seconds.size(), 1u) << "every seed played the same game";
    HintFile::Line nothing = StrokeMaker::Straight({-4.8f, -8.8f}, {-3.2f, -8.6f});
    for (auto& r : LevelVerifier::SeedRuns(2, {nothing}, ro, 2)) EXPECT_FALSE(r.won);
}

TEST(LevelVerifierTest, StrokesDrawnSlowerOrFasterLayTheWholeLine) {
    TestHost host;  // opens the package for the hint
    HintFile::Line stroke = StrokeMaker::Straight({-4.8f, -8.8f}, {-2.2f, -8.5f});
    const float length = Vector2::Distance({-4.8f, -8.8f}, {-2.2f, -8.5f});
    // The stroke spans 2.6 by 0.3 units, so each speed should lay about 2.62 units of ink.
    for (float speed : {0.5f, 0.8f, 1.7f, 2.0f}) {
        LevelVerifier::RunOptions ro;
        ro.pointsPerFrame = speed;
        LevelVerifier::Result r = LevelVerifier::Play(1, {stroke}, ro);
        // The drawer takes a step only once the pointer is a minimum step away, so a slow pointer may leave
        // the last bit short of the end; a fast one still ends on the stroke's last point.
        EXPECT_NEAR(r.ink, length, LineCreator::kMinStep) << "at " << speed << " points a frame";
        EXPECT_GT(r.seconds, 0) << "the line started play at " << speed << " points a frame";
    }
    // A fast hand still turns at a corner: the pointer passes through every sharp turn, not a gentle one.
    struct Shape {
        const char* what;
        HintFile::Line points;
        // Indexes into points. The first and last point always count, and a single point is listed
        // once.
        std::vector<size_t> corners;
    } shapes[] = {
        {"a straight stroke", {{0, 0, 0}, {0.4f, 0, 0}, {0.8f, 0, 0}}, {0, 2}},
        {"a roof", {{0, 0, 0}, {0.4f, 0.3f, 0}, {0.8f, 0, 0}}, {0, 1, 2}},
        {"a hook", {{0, 0, 0}, {0, 0.4f, 0}, {0.3f, 0.5f, 0}, {0.4f, 0.2f, 0}}, {0, 1, 2, 3}},
        {"a gentle bend", {{0, 0, 0}, {0.4f, 0, 0}, {0.8f, 0.1f, 0}, {1.2f, 0.25f, 0}}, {0, 3}},
        {"a single point", {{0, 0, 0}}, {0}},
        {"a pause before a straight stroke",
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0.4f, 0, 0}, {0.8f, 0, 0}},
         {0, 1, 2, 4}},
    };
    // The roof turns by about 74 degrees at its top and keeps that point, while the gentle bend
    // turns by less than 15 degrees at each inner point and keeps only its ends. In the pause, the
    // repeated points 0, 1 and 2 all stay, so the wait is not skipped, and only point 3 in the
    // middle of the straight part drops out.
    for (const Shape& c : shapes) EXPECT_EQ(LevelVerifier::Corners(c.points), c.corners) << c.what;
    // The robustness runs draw both slower and faster than the hint, each run at its own speed.
    float slowest = 2, fastest = 0.5f;
    for (unsigned k = 1; k <= 20; ++k) {
        float s = LevelVerifier::RunSpeed(k);
        ASSERT_GE(s, 0.5f);
        ASSERT_LE(s, 2.0f);
        // The two trackers start at the opposite ends of the allowed range, so the first speed
        // already replaces both unless it equals one of those ends.
        slowest = std::min(slowest, s);
        fastest = std::max(fastest, s);
    }
    EXPECT_LT(slowest, 0.8f);
    EXPECT_GT(fastest, 1.25f);
}

TEST(AuthoringToolsTest, ToolOptionNumbersAreWholeAndNoOptionIsTakenAsAValue) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {{"brimly-tools", "--lint-levels", "1-3", "--seed", "7"}, true},
        {{"brimly-tools", "--seed", "99999999999999999999"}, false},
        {{"brimly-tools", "--seed", "4294967296"}, false},
        {{"brimly-tools", "--seed", "7x"}, false},
        {{"brimly-tools", "--assets", "--seed", "7"}, false},
    };
    // The refused seeds are a number too long for 64 bits, 2 to the power of 32, which is one more
    // than 32 unsigned bits hold, and a number with a letter after it. In the last row --assets
    // has no value and must not swallow --seed as one.
    for (const Case& c : cases) {
        ToolOptions o;
        std::string err;
        bool help = false;
        std::vector<char*> argv;
        for (auto* a : c.args) argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(ToolOptions::Parse((int)argv.size(), argv.data(), o, err, help), c.ok) << c.args[1] << ": " << err;
    }
}

TEST(AuthoringToolsTest, RangesStarLengthsAndResultFields) {
    struct Range {
        const char* text;
        bool ok;
        int from, to;
    } ranges[] = {
        {"1-100", true, 1, 100},     {"7", true, 7, 7},     {"all", true, 1, 100}, {"5-3", false, 0, 0},
        {"0-4", false, 0, 0},        {"3-4x", false, 0, 0}, {"x", false, 0, 0},    {"1-99999999999", false, 0, 0},
        {"4294967297", false, 0, 0}, {"2 ", false, 0, 0},   {"-3", false, 0, 0},   {"3-", false, 0, 0}};
    for (auto& r : ranges) {
        int from = 0, to = 0;
        // Level numbers start at 1, and a range may not run backwards. 4294967297 is 2 to the
        // power of 32 plus 1, which would wrap to a valid 1 in 32 bits, so it must be refused
        // rather than cut down.
        ASSERT_EQ(AuthoringTools::ParseRange(r.text, from, to), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(std::make_pair(from, to), std::make_pair(r.from, r.to)) << r.text;
        }
    }
    // 1.2 × ink, rounded up to a tenth; an exact tenth stays.
    for (auto [ink, tsl] : {std::pair{2.47f, 3.0f}, {4.49f, 5.4f}, {2.0f, 2.4f}, {0.5f, 0.6f}})
        EXPECT_FLOAT_EQ(LevelAuthor::StarLengthFor(ink), tsl) << ink;
    // Sixteen of twenty runs is four in five.
    EXPECT_EQ(LevelVerifier::RobustNeeded(20), 16);
    const std::string line = "level 12: won stars 3 ink 3.46 seconds 2.93 robust 20/20";
    EXPECT_FLOAT_EQ(AuthoringTools::FieldAfter(line, "level"), 12);
    EXPECT_FLOAT_EQ(AuthoringTools::FieldAfter(line, "ink"), 3.46f);
    // The value is written 20/20, and reading stops at the slash, just as it stops at the colon
    // after the level number.
    EXPECT_FLOAT_EQ(AuthoringTools::FieldAfter(line, "robust"), 20);
    // A field the line does not hold gives back the fallback passed in.
    EXPECT_FLOAT_EQ(AuthoringTools::FieldAfter(line, "water", -1), -1);
}

// A missed stroke keeps its shape between ends that each land within the miss, and a miss of nothing is the hint.
TEST(DifficultyCheckTest, AMissMovesEachEndWithinItAndThePointsBetweenInProportion) {
    const std::vector<HintFile::Line> hint{{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {{-2, 1, 0}, {-2, 3, 0}}};
    std::mt19937 rng(5);
    EXPECT_EQ(DifficultyCheck::Missed(hint, 0, rng), hint);
    for (int k = 0; k < 50; ++k) {
        auto missed = DifficultyCheck::Missed(hint, 0.3f, rng);
        ASSERT_EQ(missed.size(), hint.size());
        for (size_t s = 0; s < hint.size(); ++s) {
            ASSERT_EQ(missed[s].size(), hint[s].size());
            Vector3 start = missed[s].front() - hint[s].front(), end = missed[s].back() - hint[s].back();
            EXPECT_LE(Vector2(start.x, start.y).magnitude(), 0.3f + 1e-5f);
            EXPECT_LE(Vector2(end.x, end.y).magnitude(), 0.3f + 1e-5f);
        }
        // The first stroke's middle point lies a third of the way along it, so it moves by a third of the
        // end's shift and two thirds of the start's.
        Vector3 mid = missed[0][1] - hint[0][1];
        Vector3 want = (missed[0][0] - hint[0][0]) * (2.0f / 3) + (missed[0][2] - hint[0][2]) * (1.0f / 3);
        EXPECT_NEAR(mid.x, want.x, 1e-5f);
        EXPECT_NEAR(mid.y, want.y, 1e-5f);
    }
}

// The score grows as the aim must be finer, with more strokes and with less water to spare, within 0 to 10.
TEST(DifficultyCheckTest, TheScoreRisesWithFinerAimMoreStrokesAndLessWater) {
    auto score = [](float miss, int strokes, float water) {
        DifficultyCheck::Measure m;
        m.tolerance = miss;
        m.strokes = strokes;
        m.waterMargin = water;
        return DifficultyCheck::Score(m);
    };
    EXPECT_FLOAT_EQ(score(0.75f, 1, 3), 0);
    EXPECT_FLOAT_EQ(score(0, 4, 1), 10);
    EXPECT_FLOAT_EQ(score(0, 9, 0.5f), 10);  // past three extra strokes or below just enough water: no more
    struct Step {
        float miss;
        int strokes;
        float water;
    } easier[] = {{0.4f, 1, 2}, {0.4f, 1, 2}, {0.75f, 1, 1.2f}, {0.4f, 1, 2}},
      harder[] = {{0.2f, 1, 2}, {0.4f, 2, 2}, {0.75f, 1, 1.0f}, {0, 1, 2}};
    for (size_t k = 0; k < std::size(easier); ++k)
        EXPECT_LT(score(easier[k].miss, easier[k].strokes, easier[k].water),
                  score(harder[k].miss, harder[k].strokes, harder[k].water))
            << k;
}

// The level tools aim strokes at where each pump's water goes: an unturned pump pours straight down onto the first
// thing below it, and the jets of level 48 (turned sideways, strength 2.6) throw theirs in an arc well out from
// their outlets, the way their droplets fly.
TEST(LevelProbeTest, AStreamFallsStraightFromAnUnturnedPumpAndArcsFromAJet) {
    {
        LevelProbe probe(1);
        ASSERT_TRUE(probe.ok());
        ASSERT_FALSE(probe.pumps().empty());
        const LevelProbe::PumpInfo& p = probe.pumps()[0];
        ASSERT_EQ(p.rotation, 0);
        std::vector<Vector2> s = probe.Stream(p);
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[1].x, p.pos.x);
        EXPECT_LT(s[1].y, p.pos.y);
    }
    LevelProbe probe(48);
    ASSERT_TRUE(probe.ok());
    ASSERT_EQ(probe.pumps().size(), 2u);
    for (const LevelProbe::PumpInfo& p : probe.pumps()) {
        SCOPED_TRACE(p.rotation);
        ASSERT_FLOAT_EQ(p.strength, 2.6f);
        std::vector<Vector2> s = probe.Stream(p);
        ASSERT_GT(s.size(), 10u);
        const float out = p.rotation > 180 || p.rotation < 0 ? -1.0f : 1.0f;  // which way it throws
        // Out of the outlet level and fast, then down ever more steeply.
        EXPECT_NEAR(s[1].y, p.pos.y, 0.05f);
        EXPECT_NEAR((s[1].x - p.pos.x) * out * 60, Pump::LaunchSpeed(p.strength), 0.2f);
        EXPECT_GT((s.back().x - p.pos.x) * out, 1.5f) << "lands at " << s.back().x << ", " << s.back().y;
        EXPECT_LT(s.back().y, p.pos.y - 0.5f);
    }
}
