#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
std::string ExeDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

std::string RunGame(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    pclose(p);
    return out;
}
}  // namespace

// From a fresh store: the menu, level 1 won with three stars by its hint line, next level, the level
// selection from level 2, home, and the back key on the menu ends the run.
TEST(MainRoadTest, TheScriptedRoadEndsWithTheExpectedProgress) {
    std::string game = ExeDir() + "/brimly";
    std::string script = std::string(BRIMLY_SOURCE_DIR) + "/tests/scripts/main-road.script";
    ASSERT_TRUE(std::filesystem::exists(game)) << game;
    ASSERT_TRUE(std::filesystem::exists(std::string(BRIMLY_SOURCE_DIR) + "/assets/hints/hint1.txt"));
    std::string data = (std::filesystem::temp_directory_path() / ("brimly-mainroad-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    std::string out = RunGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + game + "' --headless --data-dir '" + data +
                          "' --script '" + script + "' --frames 3000 --dump-prefs 2>/dev/null");
    std::filesystem::remove_all(data);
    for (const char* line : {"star_lv1=3\n", "LevelOpen=2\n", "curLevel=2\n", "totalStar=33\n"})
        EXPECT_NE(out.find(line), std::string::npos) << "missing " << line << "in:\n" << out;
}
