#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
// Where a run of the main road is killed: at the start of a frame, or right after the n-th write of
// one of the keys a win stores.
struct KillPoint {
    long frame = -1;
    int winWrite = 0;
    bool giftRoad = false;  // the gift road (seed 1) instead of the main road
};

const char* const kWinKeys[] = {"LevelOpen", "totalStar", "star_lv1", "countForGift"};
int g_winWritesLeft = 0;

void KillOnWinWrite(const std::string& key) {
    for (const char* k : kWinKeys)
        if (key == k && --g_winWritesLeft == 0) raise(SIGKILL);
}

// The road in a child process of its own, killed with SIGKILL where `at` says.
pid_t RunRoadUntilKilled(const std::string& data, KillPoint at) {
    pid_t child = fork();
    if (child != 0) return child;
    Debug::SetEcho(false);
    g_winWritesLeft = at.winWrite;
    if (at.winWrite > 0) PlayerPrefs::SetWriteListener(KillOnWinWrite);
    Boot::Options o;
    o.headless = true;
    o.dataDir = data;
    o.script = std::string(BRIMLY_SOURCE_DIR) +
               (at.giftRoad ? "/tests/scripts/gift-road.script" : "/tests/scripts/main-road.script");
    o.seed = 1;
    o.frames = 3000;
    if (!Boot::Init(o)) _exit(3);
    for (long frame = 1; !Boot::Finished(); ++frame) {
        if (frame == at.frame) raise(SIGKILL);
        Boot::RunFrame();
    }
    _exit(0);  // the road ended before the kill point
}

int Int(const char* key) { return PlayerPrefs::GetInt(key, -1); }
}  // namespace

// The main road is killed at random frames and between the writes of its win, the gift road between opening
// its box and picking a card. After every kill the store opens, the win of level 1 is stored whole (with or
// without the victory screen's bonus) or not at all, and the gift is kept or paid, never lost.
TEST(CrashTest, AKilledRoadLeavesAStoreThatOpensWithNoHalfStoredWin) {
    constexpr int kRandomKills = 24;
    constexpr long kRoadFrames = 1041;  // the road's quit
    constexpr int kParallel = 6;
    std::mt19937 random(11);
    std::uniform_int_distribution<long> frames(1, kRoadFrames);
    std::vector<KillPoint> kills;
    for (int i = 0; i < kRandomKills; ++i) kills.push_back({frames(random), 0});
    for (int n = 1; n <= 4; ++n) kills.push_back({-1, n});
    // The gift road opens the box at frame 1708 and picks the hint card at frame 1968:
    // a quit in between keeps the gift in its box.
    for (long frame : {1709L, 1712L, 1800L, 1966L, 1970L}) kills.push_back({frame, 0, true});

    const std::string root = (fs::temp_directory_path() / ("brimly-crash-" + std::to_string(getpid()))).string();
    int killed = 0;
    for (size_t first = 0; first < kills.size(); first += kParallel) {
        std::vector<std::pair<pid_t, size_t>> running;
        for (size_t i = first; i < kills.size() && i < first + kParallel; ++i) {
            std::string data = root + "/" + std::to_string(i);
            fs::remove_all(data);
            running.push_back({RunRoadUntilKilled(data, kills[i]), i});
        }
        for (auto [pid, i] : running) {
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            KillPoint k = kills[i];
            SCOPED_TRACE((k.giftRoad ? "gift road " : "main road ") +
                         (k.frame > 0 ? "killed at frame " + std::to_string(k.frame)
                                      : "killed after win write " + std::to_string(k.winWrite)));
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the road ended before its kill";
            ++killed;

            Debug::SetEcho(false);
            Debug::ClearCaptured();
            ASSERT_TRUE(PlayerPrefs::Open(root + "/" + std::to_string(i) + "/prefs.db"));
            EXPECT_FALSE(Debug::Contains("unreadable"));
            if (k.giftRoad) {
                // Both wins are in (33 each); the gift is still in its box, or paid once and gone.
                EXPECT_EQ(Int("totalStar"), 66);
                EXPECT_EQ(Int("countForGift"), 0) << "the box was opened";
                if (PlayerPrefs::HasKey("giftOpen")) {
                    EXPECT_EQ(Int("giftOpen"), 1);
                    EXPECT_EQ(Int("hintNum"), 150) << "kept, not yet paid";
                } else {
                    EXPECT_EQ(Int("hintNum"), 151) << "a box used up without its gift lost it";
                }
            } else if (PlayerPrefs::HasKey("star_lv1")) {
                EXPECT_EQ(Int("star_lv1"), 3);
                EXPECT_EQ(Int("LevelOpen"), 2);
                EXPECT_EQ(Int("countForGift"), 1);
                EXPECT_TRUE(Int("totalStar") == 3 || Int("totalStar") == 33) << Int("totalStar");
            } else {
                for (const char* key : kWinKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
            }
            PlayerPrefs::Close();
        }
    }
    fs::remove_all(root);
    EXPECT_GE(killed, 20);
}
