#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/storage/FileIO.h"
#include "shop/ShopCatalog.h"
#include "support/GameProcess.h"

namespace {
// One value of a --dump-prefs listing ("" when the key is not there).
std::string Pref(const std::string& dump, const std::string& key) {
    std::string lines = "\n" + dump, needle = "\n" + key + "=";
    size_t at = lines.find(needle);
    if (at == std::string::npos) return "";
    at += needle.size();
    return lines.substr(at, lines.find('\n', at) - at);
}
bool Has(const std::string& dump, const std::string& line) {
    return ("\n" + dump).find("\n" + line + "\n") != std::string::npos;
}

struct Road {
    const char* what;
    const char* script;
    std::string args;
    std::vector<std::string> present;      // key=value lines of the store at the end
    std::vector<std::string> absent = {};  // keys no longer there
    // Further checks on the store's listing, the log and the data folder, before the folder goes.
    std::function<void(const std::string& prefs, const std::string& log, const std::string& data)> also = {};
};

struct Ran {
    GameRun run;
    std::string log;
};
}  // namespace

// Every road script of tests/scripts/ (written by tools/make_roads.py), each from its own fresh data folder, and
// the store it ends with. The roads run side by side; a road cut short by --frames ends where it then stands.
TEST(RoadsTest, EachRoadEndsWithItsExpectedStore) {
    const std::string src = BRIMLY_SOURCE_DIR;
    std::string text, why;
    ASSERT_TRUE(FileIO::ReadAllText(src + "/assets/shop/items.json", text));
    ShopCatalog cat;
    ASSERT_TRUE(ShopCatalog::Parse(text, cat, why)) << why;
    ASSERT_EQ(cat.kinds[0].kind, "glass");
    ASSERT_EQ(cat.kinds[2].kind, "color");
    const int glassPrice = cat.kinds[0].items[1].price, colorPrice = cat.kinds[2].items[1].price;
    const std::string progress = "--set-pref totalStar=40 --set-pref curLevel=7 --set-pref color=#FF0000";

    const std::vector<Road> roads = {
        // Level 1 won with three stars by its hint line, next level, the level selection from level 2, home, and
        // the back key's "Yes" ends the run. A player's release build keeps its log to warnings and errors.
        {"main road",
         "main-road.script",
         "--frames 3000",
         {"star_lv1=3", "LevelOpen=2", "curLevel=2", "totalStar=33"},
         {},
         [](const std::string&, const std::string& log, const std::string&) {
             if (!Application::isDebugBuild()) {
                 EXPECT_EQ(log.find("[info]"), std::string::npos) << log;
             }
         }},
        // One hint used on level 1 (150 -> 100); the restarted level is won by drawing the hint over its lines.
        {"hint road", "hint-road.script", "", {"hintNum=100", "star_lv1=3", "LevelOpen=2"}},
        // Two improving wins bring the box; its hint card adds one (150 -> 151).
        {"gift road", "gift-road.script", "--seed 1", {"countForGift=0", "hintNum=151", "totalStar=66", "curLevel=3"}},
        // The economy of a new player: 66 stars won, the gift's hint (151), one hint bought (16 stars, 152), used
        // (102), level 3 won by it (16 + 3 + 30 stars); the gift and the paid hint leave nothing behind.
        {"economy road",
         "economy-road.script",
         "--seed 1",
         {"hintNum=102", "totalStar=49", "star_lv3=3", "countForGift=1"},
         {"hintPaidLevel", "giftOpen"}},
        // A rewarded video watched to its end from the hint board adds 150 hints.
        {"ad road", "ad-road.script", "--ad-sim fill=1", {"hintNum=300"}},
        // Six videos in a row from the open board, the first network filling half its loads: every one pays.
        {"six videos", "ad-six-road.script", "--ad-sim first.fill=0.5 --ad-sim second.fill=1", {"hintNum=1050"}},
        // The 21st finished level asks for a rating (the count starts again at 1); "Later" goes on to level 22.
        {"rate road", "rate-road.script", "", {"star_lv20=3", "star_lv21=3", "gamePlayed=1", "curLevel=22"}},
        {"erase road, after \"No\"",
         "erase-road.script",
         progress + " --frames 175",
         {"totalStar=40", "curLevel=7", "color=#FF0000"}},
        {"erase road, after \"Yes\"", "erase-road.script", progress, {}, {"totalStar", "curLevel", "color"}},
        // The music went off in the pause popup, the effects in the menu the road came home to.
        {"pause road", "pause-road.script", "", {"settingMusic=0", "settingSFX=0"}},
        // The menu's switches off, level 1 and home; pressed by name at a small screen and in a letterboxed window
        // too (bars beside the frame), so the presses follow the layout wherever it lands.
        {"sound road", "sound-road.script", "", {"settingMusic=0", "settingSFX=0", "hintNum=150"}},
        {"sound road at 540 x 960", "sound-road.script", "--size 540x960", {"settingMusic=0", "settingSFX=0"}},
        {"sound road, letterboxed", "sound-road.script", "--size 1000x960", {"settingMusic=0", "settingSFX=0"}},
        // A level made in the editor, won in its test, saved proven and shared: the store holds it once, proven, and
        // its shared file passes the tools' proof, as a receiver's game would list it.
        {"editor road",
         "editor-road.script",
         "",
         {},
         {},
         [](const std::string&, const std::string&, const std::string& data) {
             std::vector<std::filesystem::path> stored;
             for (auto& e : std::filesystem::directory_iterator(data + "/files/levels"))
                 if (e.path().extension() == ".json") stored.push_back(e.path());
             ASSERT_EQ(stored.size(), 1u);
             std::string record;
             ASSERT_TRUE(FileIO::ReadAllText(stored[0].string(), record));
             nlohmann::json j = nlohmann::json::parse(record, nullptr, false);
             EXPECT_EQ(j.value("title", ""), "Straight down");
             EXPECT_TRUE(j.value("proven", false)) << record;
             const std::string shared = data + "/files/shared/Straight_down.brimlevel";
             ASSERT_TRUE(FileIO::Exists(shared));
             std::string tools =
                 "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + BinaryDir() + "/brimly-tools' --verify-level-file ";
             EXPECT_EQ(std::system((tools + "'" + shared + "' >/dev/null").c_str()), 0);
         }},
        // Drags down the level list press nothing; level 30 is pressed and played.
        {"levels road", "levels-road.script", "--set-pref LevelOpen=101", {"curLevel=56"}},
        // From a store at level 10 with 5000 stars: the second cup skin and water colour bought and chosen, level 1
        // won with three stars (and the victory screen's 10 for each); the shop's record is kept enciphered.
        {"shop road",
         "shop-road.script",
         "--set-pref totalStar=5000 --set-pref curLevel=10 --set-pref LevelOpen=10",
         {"totalStar=" + std::to_string(5000 - glassPrice - colorPrice + 3 + 30), "star_lv1=3",
          "color=" + cat.kinds[2].items[1].color},
         {},
         [](const std::string& prefs, const std::string&, const std::string& data) {
             EXPECT_GT(Pref(prefs, "glass").size(), 100u) << "the chosen cup's picture text";
             EXPECT_TRUE(FileIO::Exists(data + "/files/Happy.png")) << "the chosen cup's faces";
             std::string record;
             ASSERT_TRUE(FileIO::ReadAllText(data + "/files/saves/ShopData.dat", record));
             EXPECT_FALSE(record.empty());
             EXPECT_FALSE(nlohmann::json::accept(record)) << "the record is enciphered";
             EXPECT_EQ(record.find("PurchasedItems"), std::string::npos);
         }},
    };

    auto dataOf = [](size_t i) {
        return (std::filesystem::temp_directory_path() /
                ("brimly-road-" + std::to_string(getpid()) + "-" + std::to_string(i)))
            .string();
    };
    std::vector<std::future<Ran>> runs;
    for (size_t i = 0; i < roads.size(); ++i) {
        std::string script = src + "/tests/scripts/" + roads[i].script;
        ASSERT_TRUE(std::filesystem::exists(script)) << script;
        std::string data = dataOf(i);
        std::filesystem::remove_all(data);
        std::string args = "--headless --data-dir '" + data + "' --script '" + script + "' " + roads[i].args;
        runs.push_back(std::async(std::launch::async, [args] {
            Ran r;
            r.run = RunGame(args + " --dump-prefs", &r.log);
            return r;
        }));
    }
    for (size_t i = 0; i < roads.size(); ++i) {
        const Road& r = roads[i];
        SCOPED_TRACE(r.what);
        Ran ran = runs[i].get();
        EXPECT_EQ(ran.run.status, 0) << ran.log;
        EXPECT_EQ(ran.log.find("script, frame"), std::string::npos) << "a press found nothing to press:\n" << ran.log;
        for (const std::string& line : r.present)
            EXPECT_TRUE(Has(ran.run.out, line)) << "missing " << line << " in:\n" << ran.run.out;
        for (const std::string& key : r.absent)
            EXPECT_EQ(("\n" + ran.run.out).find("\n" + key + "="), std::string::npos)
                << "still there: " << key << " in:\n"
                << ran.run.out;
        if (r.also) r.also(ran.run.out, ran.log, dataOf(i));
        std::filesystem::remove_all(dataOf(i));
    }
}
