#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/GameProcess.h"

// --screenshot writes the frame it names and says so in a debug run's log.
TEST(ScreenshotTest, TheNamedFrameIsWrittenAndLogged) {
    std::string data =
        (std::filesystem::temp_directory_path() / ("brimly-screenshot-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    std::string shot = data + "-shot.png", log;
    RunGame("--headless --debug --data-dir '" + data + "' --frames 2 --screenshot '1:" + shot + "'", &log);
    bool written = std::filesystem::exists(shot);
    std::filesystem::remove_all(data);
    std::filesystem::remove(shot);
    EXPECT_TRUE(written) << shot;
    EXPECT_NE(log.find("[info] screenshot written"), std::string::npos) << log;
}
