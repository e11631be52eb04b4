#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gameplay/LevelFormat.h"
#include "gameplay/LevelObjectKind.h"
#include "platform/core/Log.h"

// Every level of the source tree survives a rewrite (as --author-level --write does one): each kind's
// descriptor names the fields its objects carry, so a field the writer forgot would come back as its default.
TEST(LevelObjectKindTest, EveryLevelSurvivesARewriteAndEveryKindIsFoundByItsName) {
    namespace fs = std::filesystem;
    // Counted because a loop over an empty folder would check nothing and still pass; the count
    // must reach 100 at the end.
    int files = 0;
    for (auto& e : fs::directory_iterator(fs::path(BRIMLY_SOURCE_DIR) / "assets" / "levels")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream text;
        text << f.rdbuf();
        LevelData level, back;
        std::string err;
        ASSERT_TRUE(LevelFormat::Parse(text.str(), level, err)) << e.path() << ": " << err;
        ASSERT_TRUE(LevelFormat::Parse(LevelFormat::Write(level), back, err)) << e.path() << ": " << err;
        EXPECT_EQ(back.threeStarLength, level.threeStarLength) << e.path();
        EXPECT_EQ(back.noStraightSolution, level.noStraightSolution) << e.path();
        ASSERT_EQ(back.objects.size(), level.objects.size()) << e.path();
        for (size_t i = 0; i < level.objects.size(); ++i) {
            const LevelObject &a = level.objects[i], &b = back.objects[i];
            SCOPED_TRACE(e.path().filename().string() + " object " + std::to_string(i));
            EXPECT_EQ(b.kind, a.kind);
            // Floats are compared exactly, so the writer must print enough digits for each number
            // to read back the same.
            EXPECT_TRUE(b.pos == a.pos && b.rotation == a.rotation);
            EXPECT_TRUE(b.size == a.size && b.radius == a.radius && b.scale == a.scale);
            EXPECT_EQ(b.amountOfWater, a.amountOfWater);
            EXPECT_TRUE(b.points == a.points);
        }
        ++files;
    }
    EXPECT_GE(files, 100);
    for (const LevelObjectKindInfo& k : LevelObjectKinds::All()) {
        // Compares addresses, not contents: the lookup must return the table's own entry, so two
        // kinds sharing a name would fail for the later one.
        ASSERT_EQ(LevelObjectKinds::Find(k.name), &k) << k.name;
        EXPECT_EQ(&LevelObjectKinds::Of(k.kind), &k) << k.name;
    }
    EXPECT_EQ(LevelObjectKinds::Find("dragon"), nullptr);
}

// The mark the shortcut check holds a level to: a true or false when present, absent on most levels.
TEST(LevelObjectKindTest, TheNoStraightSolutionMarkIsABooleanAndOnlyWrittenWhenSet) {
    // The closing brace is left off so that a case can add its field; the test appends the brace
    // after it.
    const std::string head = R"({"ThreeStarLength": 4, "objects": [{"type": "cup", "pos": [0, 0]}])";
    struct Case {
        std::string extra;
        bool parses, marked;
    } cases[] = {{"", true, false},
                 {R"(, "noStraightSolution": true)", true, true},
                 {R"(, "noStraightSolution": false)", true, false},
                 {R"(, "noStraightSolution": "yes")", false, false},
                 {R"(, "noStraightSolution": 1)", false, false}};
    for (auto& c : cases) {
        LevelData level;
        std::string err;
        SCOPED_TRACE(c.extra);
        ASSERT_EQ(LevelFormat::Parse(head + c.extra + "}", level, err), c.parses) << err;
        // A rejected text leaves no level worth checking; a string or a number in place of the
        // boolean must fail the parse, not count as true.
        if (!c.parses) continue;
        EXPECT_EQ(level.noStraightSolution, c.marked);
        // An explicit false is dropped on writing, so it comes out the same as a level without the
        // field.
        EXPECT_EQ(LevelFormat::Write(level).find("noStraightSolution") != std::string::npos, c.marked);
    }
}

// A pump's strength: missing is the usual push and writes nothing, so every level without a jet reads and writes as it
// always did; a value that is not a number costs the jet (one warning, strength 1), one out of range is clamped.
// Neither refuses the level.
TEST(LevelObjectKindTest, APumpsStrengthFallsBackOnBadValuesAndRoundTrips) {
    const std::string head = R"({"level": 7, "ThreeStarLength": 4, "objects": [{"type": "cup", "pos": [0, 0]}, )";
    struct Case {
        std::string pump;
        float strength;
        const char* warning;  // a fragment of the one warning, or null for none
    } cases[] = {
        {R"({"type": "pump", "pos": [0, 4]})", 1, nullptr},
        {R"({"type": "pump", "pos": [0, 4], "strength": 4.5})", 4.5f, nullptr},
        {R"({"type": "pump", "pos": [0, 4], "strength": 0.25})", 0.25f, nullptr},
        {R"({"type": "pump", "pos": [0, 4], "strength": "strong"})", 1, "is not a number"},
        {R"({"type": "pump", "pos": [0, 4], "strength": null})", 1, "is not a number"},
        {R"({"type": "pump", "pos": [0, 4], "strength": [5]})", 1, "is not a number"},
        {R"({"type": "pump", "pos": [0, 4], "strength": 1e300})", 8, "outside 0.25 to 8"},
        {R"({"type": "pump", "pos": [0, 4], "strength": 20})", 8, "outside 0.25 to 8"},
        {R"({"type": "pump", "pos": [0, 4], "strength": -3})", 0.25f, "outside 0.25 to 8"},
        {R"({"type": "pump", "pos": [0, 4], "strength": 0})", 0.25f, "outside 0.25 to 8"},
        {R"({"type": "wall", "pos": [0, 4], "strength": "strong"})", 1, nullptr},  // only a pump has one
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.pump);
        LevelData level, back;
        std::string err;
        Debug::ClearCaptured();
        ASSERT_TRUE(LevelFormat::Parse(head + c.pump + "]}", level, err)) << err;
        ASSERT_EQ(level.objects.size(), 2u);
        EXPECT_FLOAT_EQ(level.objects[1].strength, c.strength);
        int warnings = 0;
        for (const Debug::Entry& e : Debug::Captured()) warnings += e.type == LogType::Warning;
        if (c.warning) {
            EXPECT_EQ(warnings, 1);
            EXPECT_TRUE(Debug::Contains(c.warning));
            EXPECT_TRUE(Debug::Contains("level 7, object 1")) << "the warning names the level and the object";
        } else {
            EXPECT_EQ(warnings, 0);
        }
        const std::string text = LevelFormat::Write(level);
        EXPECT_EQ(text.find("strength") != std::string::npos, c.strength != 1) << text;
        ASSERT_TRUE(LevelFormat::Parse(text, back, err)) << err;
        EXPECT_EQ(back, level);
    }
}
