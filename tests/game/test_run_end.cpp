// How a run ends besides its quit: a second copy on a data folder in use, the termination signals, a
// headless script that runs out of events.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/GameProcess.h"

namespace fs = std::filesystem;

namespace {
std::string RunEndTempPath(const std::string& name) {
    return (fs::temp_directory_path() / ("brimly-runend-" + std::to_string(getpid()) + "-" + name)).string();
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            files[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

// A store the next run opens without complaint, still holding what the first run put in it.
void ExpectStoreIntact(const std::string& data) {
    std::string err;
    GameRun after = RunGame("--headless --frames 1 --dump-prefs --data-dir '" + data + "'", &err);
    EXPECT_EQ(after.status, 0) << err;
    EXPECT_NE(after.out.find("totalStar=7\n"), std::string::npos) << after.out;
    EXPECT_EQ(err.find("unreadable"), std::string::npos) << err;
}
}  // namespace

// A second copy on the folder of a running one says so and stops before touching a byte of it; the
// lock goes with the process, so once the first is killed the folder is free again.
TEST(RunEndTest, ASecondCopyOnABusyFolderRefusesAndChangesNothing) {
    std::string data = RunEndTempPath("busy"), shot = RunEndTempPath("busy.png");
    fs::remove_all(data);
    ASSERT_EQ(RunGame("--headless --frames 2 --set-pref totalStar=7 --data-dir '" + data + "'").status, 0);
    pid_t first = StartGame({"--headless", "--data-dir", data, "--screenshot", "3:" + shot});
    ASSERT_TRUE(WaitForFile(shot, 60)) << "the first copy did not come up";
    // Stopped, the first copy writes nothing while the second tries, and still holds the folder.
    kill(first, SIGSTOP);
    auto before = Snapshot(data);
    std::string err;
    GameRun second = RunGame("--headless --frames 2 --set-pref totalStar=99 --data-dir '" + data + "'", &err);
    EXPECT_NE(second.status, 0);
    EXPECT_NE(err.find("Brimly is already running with this data folder"), std::string::npos) << err;
    EXPECT_EQ(Snapshot(data), before);
    kill(first, SIGKILL);
    EXPECT_EQ(WaitGame(first, 60), kKilledBy + SIGKILL);
    ExpectStoreIntact(data);
    fs::remove_all(data);
    fs::remove(shot);
}

// Each termination signal ends a scripted headless run in the middle of its road at the next frame, as
// the quit button would, with status 128 + the signal, and leaves a store that opens.
TEST(RunEndTest, TerminationSignalsEndAScriptedRunWithTheStoreIntact) {
    // A road that opens level 1 and waits there: however late the signal comes, nothing has been won, so the
    // store must hold exactly what the run began with.
    const std::string script = RunEndTempPath("signal.script");
    std::ofstream(script) << "10 press StartButton\n5000 quit\n";
    for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signo));
        std::string data = RunEndTempPath("signal"), shot = RunEndTempPath("signal.png");
        fs::remove_all(data);
        fs::remove(shot);
        // The road's quit is at frame 5000: the signal comes well before it.
        pid_t game = StartGame({"--headless", "--data-dir", data, "--script", script, "--set-pref", "totalStar=7",
                                "--screenshot", "200:" + shot});
        ASSERT_TRUE(WaitForFile(shot, 60)) << "the run did not reach frame 200";
        kill(game, signo);
        // A generous wait: a run that ignored the signal would play on for the rest of its road and beyond.
        EXPECT_EQ(WaitGame(game, 20), 128 + signo);
        ExpectStoreIntact(data);
        fs::remove_all(data);
        fs::remove(shot);
    }
    fs::remove(script);
}

// A headless script that has no quit ends 10 s after its last event (with a warning) instead of running on.
TEST(RunEndTest, AHeadlessScriptWithoutAQuitEndsAtItsLastEvent) {
    std::string script = RunEndTempPath("noquit.script"), data = RunEndTempPath("noquit"),
                log = RunEndTempPath("noquit.log");
    std::ofstream(script) << "5 down 100 100\n6 up 100 100\n";
    pid_t game = StartGame({"--headless", "--data-dir", data, "--script", script}, log);
    EXPECT_EQ(WaitGame(game, 60), 0);
    std::ifstream in(log);
    std::string err(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(err.find("ended at frame 6 without a quit: the run ends at frame 606"), std::string::npos) << err;
    for (auto& p : {data, script, log}) fs::remove_all(p);
}
