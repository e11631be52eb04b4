#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/Application.h"
#include "support/GameProcess.h"

// From a fresh store: the menu, level 1 won with three stars by its hint line, next level, the level
// selection from level 2, home, and the back key on the menu ends the run.
TEST(MainRoadTest, TheScriptedRoadEndsWithTheExpectedProgress) {
    std::string game = BinaryDir() + "/brimly";
    std::string script = std::string(BRIMLY_SOURCE_DIR) + "/tests/scripts/main-road.script";
    ASSERT_TRUE(std::filesystem::exists(game)) << game;
    ASSERT_TRUE(std::filesystem::exists(std::string(BRIMLY_SOURCE_DIR) + "/assets/hints/hint1.txt"));
    std::string data =
        (std::filesystem::temp_directory_path() / ("brimly-mainroad-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    std::string log;
    GameRun run =
        RunGame("--headless --data-dir '" + data + "' --script '" + script + "' --frames 3000 --dump-prefs", &log);
    std::filesystem::remove_all(data);
    for (const char* line : {"star_lv1=3\n", "LevelOpen=2\n", "curLevel=2\n", "totalStar=33\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << "missing " << line << "in:\n" << run.out;
    // A player's release build keeps its log to warnings and errors; debug builds and --debug say more.
    if (!Application::isDebugBuild()) {
        EXPECT_EQ(log.find("[info]"), std::string::npos) << log;
    }
    std::string shot = data + "-shot.png";
    RunGame("--headless --debug --data-dir '" + data + "' --frames 2 --screenshot '1:" + shot + "'", &log);
    std::filesystem::remove_all(data);
    std::filesystem::remove(shot);
    EXPECT_NE(log.find("[info] screenshot written"), std::string::npos) << log;
}
