#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/core/Log.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
// Forks a copy of the test that runs `body`; the body calls `ready(ok)` once it has done what the test
// waits for, then holds (pauses, sleeps or exits). Returns the copy once it has told, else -1; `okByte`
// gets what it told.
pid_t StartCopy(const std::function<void(const std::function<void(bool)>&)>& body, char* okByte = nullptr) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        body([&](bool ok) {
            char byte = ok ? 1 : 0;
            if (write(ready[1], &byte, 1) != 1) _exit(2);
        });
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    const bool told = child > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (okByte) *okByte = byte;
    return told ? child : -1;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/brimly-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        db = dir + "/nested/prefs.db";
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir);
        Debug::SetEcho(true);
    }
    // Files in the folder of the store whose names contain `fragment`.
    int CountFiles(const std::string& fragment) {
        int n = 0;
        for (auto& e : fs::directory_iterator(fs::path(db).parent_path()))
            if (e.path().filename().string().find(fragment) != std::string::npos) ++n;
        return n;
    }
    std::string dir, db;
};

TEST_F(PlayerPrefsTest, ValuesRoundTripAcrossReopenAndListSorted) {
    ASSERT_TRUE(PlayerPrefs::Open(db));
    const std::string binary("a\0b\xff\n", 5);
    const std::string large(1 << 20, 'x');
    PlayerPrefs::SetInt("level", -7);
    PlayerPrefs::SetString("blob", binary);
    PlayerPrefs::SetString("large", large);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetInt("coins", INT32_MAX);  // overwrite
    PlayerPrefs::SetString("level2", "2");
    PlayerPrefs::SetInt("level2", 3);  // a new type replaces the old one

    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 1), INT32_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("level2"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("level2"), "");
    EXPECT_EQ(PlayerPrefs::GetString("blob"), binary);
    EXPECT_EQ(PlayerPrefs::GetString("large"), large);
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    PlayerPrefs::SetString("large", "small");
    auto all = PlayerPrefs::AllSorted();
    std::vector<std::pair<std::string, std::string>> expected{
        {"blob", binary}, {"coins", "2147483647"}, {"empty", ""}, {"large", "small"}, {"level", "-7"}, {"level2", "3"}};
    EXPECT_EQ(all, expected);

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::AllSorted().empty());
    EXPECT_FALSE(Debug::Contains("could not"));
}

TEST_F(PlayerPrefsTest, WriteSurvivesSigkill) {
    char byte = 0;
    pid_t child = StartCopy(
        [&](const std::function<void(bool)>& ready) {
            bool ok = PlayerPrefs::Open(db);
            PlayerPrefs::SetInt("stars", 3);
            PlayerPrefs::SetString("name", "kid");
            ready(ok);
            for (;;) pause();  // wait to be killed with the store still open
        },
        &byte);
    ASSERT_GT(child, 0);
    ASSERT_EQ(byte, 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "kid");
    EXPECT_FALSE(Debug::Contains("unreadable"));
}

TEST_F(PlayerPrefsTest, UnreadableDatabaseIsMovedAsideAndReplaced) {
    struct Case {
        const char* name;
        bool truncate;  // else garbage
    };
    for (Case c : {Case{"garbage", false}, Case{"truncated", true}}) {
        SCOPED_TRACE(c.name);
        Debug::ClearCaptured();
        FileIO::DeleteDirectory(fs::path(db).parent_path());
        if (c.truncate) {
            ASSERT_TRUE(PlayerPrefs::Open(db));
            for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
            PlayerPrefs::Close();
            fs::resize_file(db, fs::file_size(db) / 2);
        } else {
            fs::create_directories(fs::path(db).parent_path());
            ASSERT_TRUE(FileIO::WriteAllText(db, std::string(5000, '\x5a')));
        }
        ASSERT_TRUE(FileIO::WriteAllText(db + "-wal", "stale journal"));
        ASSERT_TRUE(FileIO::WriteAllText(db + "-shm", "stale index"));

        ASSERT_TRUE(PlayerPrefs::Open(db));
        EXPECT_TRUE(Debug::Contains("player state store was unreadable"));
        EXPECT_EQ(CountFiles(".corrupt-"), 3);
        EXPECT_EQ(CountFiles(".kept"), 0);
        for (auto& e : fs::directory_iterator(fs::path(db).parent_path()))
            if (e.path().string().find(".corrupt-") != std::string::npos && e.path().string().ends_with("-wal")) {
                std::string kept;
                EXPECT_TRUE(FileIO::ReadAllText(e.path().string(), kept));
                EXPECT_EQ(kept, "stale journal");
            }
        EXPECT_TRUE(PlayerPrefs::AllSorted().empty());
        PlayerPrefs::SetInt("fresh", 1);
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        EXPECT_EQ(CountFiles("-wal"), 2) << "the old journal moved aside beside the fresh one";
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, ATransactionLandsWholeOrNotAtAll) {
    ASSERT_TRUE(PlayerPrefs::Open(db));
    PlayerPrefs::SetInt("total", 10);
    {
        PlayerPrefs::Transaction batch;
        PlayerPrefs::SetInt("total", 13);
        PlayerPrefs::SetString("name", "kid");
        EXPECT_EQ(PlayerPrefs::GetInt("total"), 13) << "a batch reads its own writes";
        EXPECT_TRUE(batch.Commit());
    }
    {
        PlayerPrefs::Transaction abandoned;  // ends without Commit
        PlayerPrefs::SetInt("total", 99);
        PlayerPrefs::DeleteAll();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("total"), 13);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "kid");
    {
        PlayerPrefs::Transaction outer;
        PlayerPrefs::SetInt("total", 50);
        {
            PlayerPrefs::Transaction inner;  // not committed: the outer batch goes too
            PlayerPrefs::SetInt("other", 1);
        }
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(PlayerPrefs::GetInt("total"), 13);
    EXPECT_FALSE(PlayerPrefs::HasKey("other"));
    {
        PlayerPrefs::Transaction outer;
        {
            PlayerPrefs::Transaction inner;
            PlayerPrefs::SetInt("other", 2);
            EXPECT_TRUE(inner.Commit());
        }
        PlayerPrefs::SetInt("total", 14);
        EXPECT_TRUE(outer.Commit());
    }
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("total"), 14);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 2);
    PlayerPrefs::Close();
    PlayerPrefs::Transaction closed;
    PlayerPrefs::SetInt("total", 1);
    EXPECT_FALSE(closed.Commit()) << "nothing lands in a store that is not open";
}

TEST_F(PlayerPrefsTest, AKillInsideATransactionStoresNoneOfIt) {
    ASSERT_TRUE(PlayerPrefs::Open(db));
    PlayerPrefs::SetInt("before", 1);
    PlayerPrefs::Close();
    pid_t child = StartCopy([&](const std::function<void(bool)>& ready) {
        PlayerPrefs::Open(db);
        PlayerPrefs::Transaction batch;
        PlayerPrefs::SetInt("a", 1);
        PlayerPrefs::SetString("b", std::string(100000, 'b'));  // spills pages to the journal
        PlayerPrefs::DeleteKey("before");
        ready(true);
        for (;;) pause();
    });
    ASSERT_GT(child, 0);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("before"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

// A batch that cannot begin because another copy of the game is writing takes none of its writes,
// even when the other copy lets go while they are being made.
TEST_F(PlayerPrefsTest, ABatchThatCannotBeginStoresNothing) {
    ASSERT_TRUE(PlayerPrefs::Open(db));
    PlayerPrefs::Close();
    pid_t child = StartCopy([&](const std::function<void(bool)>& ready) {
        PlayerPrefs::Open(db);
        PlayerPrefs::Transaction holding;  // takes the write lock
        ready(true);
        usleep(2500 * 1000);  // a little longer than the store waits for a lock
        _exit(0);             // lets go without committing
    });
    ASSERT_GT(child, 0);
    ASSERT_TRUE(PlayerPrefs::Open(db));
    {
        PlayerPrefs::Transaction batch;
        PlayerPrefs::SetInt("a", 1);
        PlayerPrefs::SetInt("b", 2);
        EXPECT_FALSE(batch.Commit());
    }
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

namespace {
// Another process holding the database's shared-lock bytes for writing: every reader of the
// file is refused (SQLITE_BUSY) until it lets go after `seconds`.
pid_t HoldLock(const std::string& db, double seconds) {
    char locked = 0;
    pid_t child = StartCopy(
        [&](const std::function<void(bool)>& ready) {
            int fd = open(db.c_str(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = 0x40000000;  // SQLite's pending, reserved and shared bytes
            lock.l_len = 512;
            ready(fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0);
            usleep(static_cast<useconds_t>(seconds * 1e6));
        },
        &locked);
    return locked ? child : -1;
}
}  // namespace

// Only damage moves the store aside; a lock held elsewhere or a path that cannot be opened keeps the
// player's file as it is, and the next start opens it normally.
TEST_F(PlayerPrefsTest, AHealthyStoreThatCannotBeOpenedNowIsLeftAlone) {
    ASSERT_TRUE(PlayerPrefs::Open(db));
    PlayerPrefs::SetInt("totalStar", 42);
    PlayerPrefs::Close();
    std::string before;
    ASSERT_TRUE(FileIO::ReadAllText(db, before));

    // A short lock is waited for.
    pid_t holder = HoldLock(db, 0.3);
    ASSERT_GT(holder, 0);
    EXPECT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar"), 42);
    PlayerPrefs::Close();
    waitpid(holder, nullptr, 0);

    // A lock held past the wait: defaults, writes refused, the file untouched.
    holder = HoldLock(db, 30);
    ASSERT_GT(holder, 0);
    Debug::ClearCaptured();
    EXPECT_FALSE(PlayerPrefs::Open(db));
    EXPECT_TRUE(Debug::Contains("refuses writes"));
    EXPECT_FALSE(Debug::Contains("moved it aside"));
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar", 7), 7);
    PlayerPrefs::SetInt("totalStar", 1);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(CountFiles(".corrupt-"), 0);
    std::string after;
    ASSERT_TRUE(FileIO::ReadAllText(db, after));
    EXPECT_EQ(after, before);
    ASSERT_TRUE(PlayerPrefs::Open(db));
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar"), 42);
    PlayerPrefs::Close();

    // A store path that is a folder cannot be opened, and is not moved either.
    std::string folder = dir + "/folder.db";
    fs::create_directories(folder + "/inside");
    Debug::ClearCaptured();
    EXPECT_FALSE(PlayerPrefs::Open(folder));
    EXPECT_TRUE(fs::is_directory(folder + "/inside"));
    EXPECT_FALSE(Debug::Contains("moved it aside"));
}

TEST_F(PlayerPrefsTest, ClosedStoreGivesDefaultsAndDropsWrites) {
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("a"), "");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::AllSorted().empty());
    int dropped = 0;
    for (auto& e : Debug::Captured()) dropped += e.message.find("not open") != std::string::npos;
    EXPECT_EQ(dropped, 1);
}
}  // namespace
