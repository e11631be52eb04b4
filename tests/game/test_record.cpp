/*
 * Checks that a recorded run plays back exactly. A host inside the test turns level 1's hint into
 * a script of pointer events; the game then runs twice as its own process, first with that script
 * and then with the recording of the first run. Both runs record, so the printed results and the
 * two recordings can be compared.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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
