#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

// The road to a rewarded video from the hint board, made by tools/make_adroad.py: a watched video adds 150 hints.
TEST(AdRoadTest, AWatchedVideoFromTheHintBoardAddsItsHints) {
    std::string script = std::string(BRIMLY_SOURCE_DIR) + "/tests/scripts/ad-road.script";
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    std::string data =
        (std::filesystem::temp_directory_path() / ("brimly-adroad-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    std::string out =
        RunGame("--headless --data-dir '" + data + "' --script '" + script + "' --ad-sim fill=1 --dump-prefs").out;
    std::filesystem::remove_all(data);
    EXPECT_NE(out.find("hintNum=300\n"), std::string::npos) << out;
}
