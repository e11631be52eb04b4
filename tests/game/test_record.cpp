#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "authoring/LevelVerifier.h"
#include "support/GameProcess.h"
#include "support/TestHost.h"

namespace fs = std::filesystem;

namespace {
// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so the search for
// the quit line also catches a missing recording.
std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

}  // namespace

TEST(InputRecordTest, AReplayOfARecordedWinEndsTheSameAndRecordsTheSameInput) {
    fs::path dir = fs::temp_directory_path() / ("brimly-record-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A script that draws level 1's hint one point a frame, then quits well after the win.
    std::ostringstream script;
    {
        TestHost::Options o;
        o.startScene = "MainGame";
        o.prefs = {{"curLevel", "1"}};
        TestHost host(o);
        host.Step();
        auto hint = LevelVerifier::HintStrokes(1);
        ASSERT_FALSE(hint.empty());
        long frame = 2;
        // Each event gets its own frame. A stroke of three points starting at frame 2 gives down
        // at 2, moves at 3 and 4 and up at 5; one frame is left empty and the next stroke starts
        // at 7.
        for (auto& line : hint) {
            for (size_t i = 0; i < line.size(); ++i) {
                Vector2 s = TestHost::ScreenOf({line[i].x, line[i].y});
                script << frame++ << (i == 0 ? " down " : " move ") << s.x << " " << s.y << "\n";
                if (i + 1 == line.size()) script << frame++ << " up " << s.x << " " << s.y << "\n";
            }
            ++frame;
        }
        script << frame + 420 << " quit\n";
    }
    std::ofstream(dir / "hint.txt") << script.str();
    // Both runs share the seed and starting prefs but use separate data folders, so the replay
    // cannot lean on what the first run stored.
    const std::string common = " --headless --seed 7 --start-scene MainGame --set-pref curLevel=1 --dump-prefs";
    std::string first = RunGame("--data-dir " + (dir / "a").string() + " --script " + (dir / "hint.txt").string() +
                                " --record " + (dir / "rec1.txt").string() + common)
                            .out;
    std::string replay = RunGame("--data-dir " + (dir / "b").string() + " --script " + (dir / "rec1.txt").string() +
                                 " --record " + (dir / "rec2.txt").string() + common)
                             .out;
    EXPECT_NE(first.find("LevelOpen=2\n"), std::string::npos) << first;
    EXPECT_NE(first.find("star_lv1=3\n"), std::string::npos) << first;
    EXPECT_EQ(replay, first);
    std::string rec1 = Slurp(dir / "rec1.txt"), rec2 = Slurp(dir / "rec2.txt");
    EXPECT_NE(rec1.find(" quit\n"), std::string::npos) << "the recording ends the run where it ended";
    EXPECT_EQ(rec2, rec1) << "the replay feeds the same events at the same frames";
    fs::remove_all(dir);
}

// A debug run records each play of a level on its own, with the seed the play started from; a record
// replayed alone in a fresh game ends as the play did.
TEST(InputRecordTest, ADebugRunRecordsEveryPlayAndARecordReplaysAlone) {
    fs::path dir = fs::temp_directory_path() / ("brimly-plays-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const std::string road = std::string(BRIMLY_SOURCE_DIR) + "/tests/scripts/main-road.script";
    RunGame("--headless --debug --data-dir " + (dir / "road").string() + " --script " + road);
    // The road wins level 1, then starts level 2 and leaves it for the level list.
    std::vector<std::string> records;
    for (auto& e : fs::directory_iterator(dir / "road" / "plays")) records.push_back(e.path().filename().string());
    std::sort(records.begin(), records.end());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(records[0].find("-00001-level1-seed1.script"), std::string::npos) << records[0];
    EXPECT_NE(records[1].find("-00002-level2-seed2.script"), std::string::npos) << records[1];
    std::string first = (dir / "road" / "plays" / records[0]).string();
    EXPECT_NE(Slurp(first).find("--set-pref curLevel=1 --seed 1 --script " + first), std::string::npos);
    std::string replay = RunGame(
                             "--headless --start-scene MainGame --set-pref curLevel=1 --seed 1 --dump-prefs "
                             "--data-dir " +
                             (dir / "replay").string() + " --script " + first)
                             .out;
    EXPECT_NE(replay.find("LevelOpen=2\n"), std::string::npos) << replay;
    EXPECT_NE(replay.find("star_lv1=3\n"), std::string::npos) << replay;
    fs::remove_all(dir);
}
