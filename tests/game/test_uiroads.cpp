#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcess.h"

// The roads through the erase question and the pause popup, made by tools/make_ui_roads.py. A road cut short
// by --frames ends where it then stands; the dumped store shows what is kept and what is gone.
TEST(UiRoadsTest, EachRoadEndsWithItsExpectedStore) {
    struct Road {
        const char* what;
        const char* script;
        const char* args;
        std::vector<const char*> present, absent;
    };
    const char* progress = "--set-pref totalStar=40 --set-pref curLevel=7 --set-pref color=#FF0000";
    const std::string progressAndNo = std::string(progress) + " --frames 85";
    const Road roads[] = {
        {"after \"No\"",
         "erase-road.script",
         progressAndNo.c_str(),
         {"totalStar=40\n", "curLevel=7\n", "color=#FF0000\n"},
         {}},
        {"after \"Yes\"", "erase-road.script", progress, {}, {"totalStar=", "curLevel=", "color="}},
        // The music went off in the pause popup, the effects in the menu the road came home to.
        {"paused and home", "pause-road.script", "", {"settingMusic=0\n", "settingSFX=0\n"}, {}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        std::string script = std::string(BRIMLY_SOURCE_DIR) + "/tests/scripts/" + r.script;
        ASSERT_TRUE(std::filesystem::exists(script)) << script;
        std::string data =
            (std::filesystem::temp_directory_path() / ("brimly-uiroad-" + std::to_string(getpid()) + "-" + r.script))
                .string();
        std::filesystem::remove_all(data);
        GameRun run =
            RunGame("--headless --data-dir '" + data + "' --script '" + script + "' " + r.args + " --dump-prefs");
        std::filesystem::remove_all(data);
        EXPECT_EQ(run.status, 0);
        for (const char* line : r.present)
            EXPECT_NE(run.out.find(line), std::string::npos) << "missing " << line << "in:\n" << run.out;
        for (const char* key : r.absent)
            EXPECT_EQ(run.out.find(key), std::string::npos) << "still there: " << key << "in:\n" << run.out;
    }
}
