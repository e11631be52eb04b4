#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

// From a fresh store: levels 1 to 21 won one after the other through their victory screens. The 21st finished
// level asks for a rating (the count starts again at 1); the back key answers later and level 22 opens.
TEST(RateRoadTest, TheTwentyFirstFinishedLevelAsksForARatingAndLaterGoesOn) {
    std::string script = std::string(BRIMLY_SOURCE_DIR) + "/tests/scripts/rate-road.script";
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    std::string data =
        (std::filesystem::temp_directory_path() / ("brimly-rateroad-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    std::string out = RunGame("--headless --data-dir '" + data + "' --script '" + script + "' --dump-prefs").out;
    std::filesystem::remove_all(data);
    for (const char* line : {"star_lv20=3\n", "star_lv21=3\n", "gamePlayed=1\n", "curLevel=22\n"})
        EXPECT_NE(out.find(line), std::string::npos) << "missing " << line << "in:\n" << out;
}
