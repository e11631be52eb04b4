#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"

// The roads through the hint board and the gift box, each from a fresh store, made by tools/make_hintroads.py.
TEST(HintRoadsTest, EachRoadEndsWithItsExpectedProgress) {
    struct Road {
        const char* script;
        const char* args;
        std::vector<const char*> expected;
    };
    const Road roads[] = {
        // One hint used on level 1 (150 -> 100); the restarted level is won by drawing the hint over its lines.
        {"hint-road.script", "", {"hintNum=100\n", "star_lv1=3\n", "LevelOpen=2\n"}},
        // Two improving wins bring the box; with seed 1 the hint card ends at the middle place (150 -> 151).
        {"gift-road.script", "--seed 1", {"countForGift=0\n", "hintNum=151\n", "totalStar=66\n", "curLevel=3\n"}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.script);
        std::string script = std::string(BRIMLY_SOURCE_DIR) + "/tests/scripts/" + r.script;
        ASSERT_TRUE(std::filesystem::exists(script)) << script;
        std::string data =
            (std::filesystem::temp_directory_path() / ("brimly-hintroad-" + std::to_string(getpid()) + "-" + r.script))
                .string();
        std::filesystem::remove_all(data);
        std::string out =
            RunGame("--headless --data-dir '" + data + "' --script '" + script + "' " + r.args + " --dump-prefs").out;
        std::filesystem::remove_all(data);
        for (const char* line : r.expected)
            EXPECT_NE(out.find(line), std::string::npos) << "missing " << line << "in:\n" << out;
    }
}
