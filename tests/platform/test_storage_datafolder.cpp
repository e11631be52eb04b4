#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/brimly-datafolder-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        DataPaths::SetRoot(root);
        Debug::SetEcho(false);
        ASSERT_TRUE(PlayerPrefs::Open(DataPaths::StorePath()));
        PlayerPrefs::SetInt("totalStar", 40);
        PlayerPrefs::SetInt("star_lv1", 3);
        files = DataPaths::PersistentDataPath();
        ASSERT_TRUE(FileIO::WriteAllText(files + "/1.jpg", "picture"));
        fs::create_directories(files + "/saves");
        ASSERT_TRUE(FileIO::WriteAllText(files + "/saves/ShopData.dat", "record"));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        DataPaths::SetRoot("");
        fs::remove_all(root);
        Debug::SetEcho(true);
    }
    std::string root, files;
};

void KillOnDelete(const std::string&) { raise(SIGKILL); }

// The erase of all the player's data is one change: a kill between the folder and the keys leaves
// both as they were at the next start.
TEST_F(DataFolderTest, AKilledEraseLeavesEverythingAsItWas) {
    PlayerPrefs::Close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::Open(DataPaths::StorePath());
        PlayerPrefs::SetWriteListener(KillOnDelete);  // the keys are deleted, the batch not yet committed
        DataFolder::EraseAll();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(FileIO::Exists(files + "/1.jpg")) << "the kill came with the folder moved aside";

    ASSERT_TRUE(PlayerPrefs::Open(DataPaths::StorePath()));
    DataFolder::TidyAtStart();
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar"), 40);
    EXPECT_TRUE(FileIO::Exists(files + "/1.jpg"));
    EXPECT_TRUE(FileIO::Exists(files + "/saves/ShopData.dat"));
    EXPECT_FALSE(fs::exists(DataFolder::ErasingPath()));

    EXPECT_TRUE(DataFolder::EraseAll());
    EXPECT_TRUE(PlayerPrefs::AllSorted().empty());
    EXPECT_FALSE(FileIO::Exists(files + "/1.jpg"));
    EXPECT_FALSE(fs::exists(DataFolder::ErasingPath()));
}

// An erase whose keys were gone when it was killed is finished at the next start.
TEST_F(DataFolderTest, AnEraseKilledAfterItsKeysIsFinishedAtTheNextStart) {
    fs::rename(files, DataFolder::ErasingPath());
    PlayerPrefs::DeleteAll();
    DataFolder::TidyAtStart();
    EXPECT_FALSE(fs::exists(DataFolder::ErasingPath()));
    EXPECT_FALSE(FileIO::Exists(files + "/1.jpg"));
}

// Writes go through "<name>.tmp-<pid>-<n>"; a kill leaves that file, which the next start removes.
TEST_F(DataFolderTest, TemporaryFilesOfKilledWritesAreRemovedAtStart) {
    pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string left = files + "/7.jpg.tmp-" + std::to_string(dead) + "-0";
    const std::string leftDeep = files + "/saves/ShopData.dat.tmp-" + std::to_string(dead) + "-12";
    const std::string ours = files + "/8.jpg.tmp-" + std::to_string(getpid()) + "-3";  // a write still going on
    const std::string named = files + "/notes.tmp-list";
    for (const std::string& f : {left, leftDeep, ours, named}) ASSERT_TRUE(FileIO::WriteAllText(f, "x"));
    DataFolder::TidyAtStart();
    EXPECT_FALSE(FileIO::Exists(left));
    EXPECT_FALSE(FileIO::Exists(leftDeep));
    EXPECT_TRUE(FileIO::Exists(ours));
    EXPECT_TRUE(FileIO::Exists(named));
    EXPECT_TRUE(FileIO::Exists(files + "/1.jpg"));
}
}  // namespace
