#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "authoring/CheckCache.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"

namespace fs = std::filesystem;

namespace {
// A package of two levels and one shared picture, and a "program" and a "library" to stand for the build.
class CheckCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/brimly-checkcache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        files = {{"levels/level3.json", "{\"cups\":1}"},
                 {"hint3.txt", "0 0 0;1 1 0"},
                 {"3.jpg", "preview 3"},
                 {"levels/level4.json", "{\"cups\":2}"},
                 {"hint4.txt", "2 2 0"},
                 {"art/cup.png", "cup pixels"},
                 {"program", "code v1"},
                 {"lib.so", "library v1"}};
    }
    void TearDown() override {
        AssetPackage::Close();
        fs::remove_all(dir);
    }
    // The key of level 3's check (or `level`'s) with the fixture as it stands.
    std::string KeyNow(int level = 3, std::vector<std::string> args = {"--seed", "1", "--runs", "20"},
                       std::vector<std::string> env = {}) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (auto& [name, text] : files) {
            std::string path = dir + "/" + std::to_string(entries.size());
            EXPECT_TRUE(FileIO::WriteAllText(path, text));
            if (name != "program" && name != "lib.so") entries.push_back({name, path});
        }
        EXPECT_TRUE(FileIO::WriteAllText(dir + "/program", files["program"]));
        EXPECT_TRUE(FileIO::WriteAllText(dir + "/lib.so", files["lib.so"]));
        EXPECT_TRUE(AssetPackage::Pack(dir + "/package.zip", entries));
        EXPECT_TRUE(AssetPackage::Open(dir + "/package.zip"));
        std::string shared = CheckCache::SharedDigest(dir + "/program", {dir + "/lib.so"});
        return CheckCache::Key(shared, level, args, env);
    }
    std::string dir;
    std::map<std::string, std::string> files;
};
}  // namespace

TEST_F(CheckCacheTest, TheKeyChangesWithEverythingTheResultDependsOn) {
    const std::string base = KeyNow();
    EXPECT_EQ(KeyNow(), base) << "the same inputs make the same key";
    struct Case {
        const char* what;
        std::function<std::string()> key;
    };
    auto edited = [&](const char* name, const char* text, std::function<std::string()> key) {
        return [=, this] {
            std::string was = files[name];
            files[name] = text;
            std::string k = key();
            files[name] = was;
            return k;
        };
    };
    auto level3 = [&] { return KeyNow(); };
    const Case changes[] = {
        {"the level file", edited("levels/level3.json", "{\"cups\":3}", level3)},
        {"the hint", edited("hint3.txt", "0 0 0;1 2 0", level3)},
        {"the level's preview", edited("3.jpg", "preview 3b", level3)},
        {"a shared asset", edited("art/cup.png", "other pixels", level3)},
        {"the program", edited("program", "code v2", level3)},
        {"a library", edited("lib.so", "library v2", level3)},
        {"the seed",
         [&] {
             return KeyNow(3, {"--seed", "2", "--runs", "20"});
         }},
        {"the runs",
         [&] {
             return KeyNow(3, {"--seed", "1", "--runs", "10"});
         }},
        {"a setting from the environment",
         [&] {
             return KeyNow(3, {"--seed", "1", "--runs", "20"}, {"BRIMLY_VERIFY_SPEED=2"});
         }},
        {"the level", [&] { return KeyNow(4); }},
    };
    for (const Case& c : changes) EXPECT_NE(c.key(), base) << c.what;
    // Another level's own files are not this level's business.
    EXPECT_EQ(edited("levels/level4.json", "{\"cups\":5}", level3)(), base);
    EXPECT_EQ(edited("hint4.txt", "9 9 0", level3)(), base);
    EXPECT_NE(edited("hint4.txt", "9 9 0", [&] { return KeyNow(4); })(), KeyNow(4));
}

TEST_F(CheckCacheTest, OnlyAnEntryHoldingItsKeyWholeIsUsed) {
    const std::string folder = dir + "/cache", key = KeyNow(), other = KeyNow(4);
    std::string out;
    int code = -1;
    EXPECT_FALSE(CheckCache::Find(folder, key, out, code)) << "nothing kept yet";
    ASSERT_TRUE(CheckCache::Store(folder, key, "level 3: won stars 3\n  and a second line", 1));
    ASSERT_TRUE(CheckCache::Find(folder, key, out, code));
    EXPECT_EQ(out, "level 3: won stars 3\n  and a second line");
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(CheckCache::Find(folder, other, out, code)) << "a changed key replays";

    // An entry cut short, or one put under another key's name, is never taken.
    const std::string path = folder + "/" + key.substr(0, 2) + "/" + key;
    std::string whole;
    ASSERT_TRUE(FileIO::ReadAllText(path, whole));
    ASSERT_TRUE(FileIO::WriteAllText(path, whole.substr(0, whole.size() - 3)));
    EXPECT_FALSE(CheckCache::Find(folder, key, out, code));
    ASSERT_TRUE(CheckCache::Store(folder, other, "level 4: clean", 0));
    fs::create_directories(folder + "/" + key.substr(0, 2));
    fs::copy_file(folder + "/" + other.substr(0, 2) + "/" + other, path, fs::copy_options::overwrite_existing);
    EXPECT_FALSE(CheckCache::Find(folder, key, out, code));
}

TEST(CheckCacheNames, ALevelsOwnFilesAreKnownByName) {
    const std::pair<const char*, int> cases[] = {
        {"levels/level7.json", 7}, {"hint12.txt", 12},  {"100.jpg", 100},      {"levels/level.json", 0},
        {"config.json", 0},        {"art/cup.png", 0},  {"hintx.txt", 0},      {"levels/level7.json.bak", 0},
        {"art/7.jpg", 0},          {"sounds/3.ogg", 0}, {"shop/items.json", 0}};
    for (auto& [name, level] : cases) EXPECT_EQ(CheckCache::OwnLevel(name), level) << name;
}
