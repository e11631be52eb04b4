#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/storage/FileIO.h"
#include "shop/ShopCatalog.h"
#include "support/GameProcess.h"

namespace {
// The leading newline ties the key to the start of a line, so a longer key that ends the same way
// can't match. A missing key and an empty value both give "".
std::string Pref(const std::string& dump, const std::string& key) {
    std::string needle = "\n";
    needle.append(key).append("=");
    size_t at = dump.find(needle);
    if (at == std::string::npos) return "";
    at += needle.size();
    return dump.substr(at, dump.find('\n', at) - at);
}
}  // namespace

// From a store at level 10 with 5000 stars: the shop, the second cup skin and the second water colour bought and
// chosen, home, level 1 won with three stars by its hint line.
TEST(ShopRoadTest, TheScriptedRoadEndsWithBothItemsChosenAndTheStarsAccountedFor) {
    std::string src = BRIMLY_SOURCE_DIR;
    std::string text;
    ASSERT_TRUE(FileIO::ReadAllText(src + "/assets/shop/items.json", text));
    ShopCatalog cat;
    std::string why;
    ASSERT_TRUE(ShopCatalog::Parse(text, cat, why)) << why;
    int glassPrice = cat.kinds[0].items[1].price, colorPrice = cat.kinds[2].items[1].price;
    ASSERT_EQ(cat.kinds[0].kind, "glass");
    ASSERT_EQ(cat.kinds[2].kind, "color");

    std::string data =
        (std::filesystem::temp_directory_path() / ("brimly-shoproad-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    std::string out = "\n";
    out += RunGame("--headless --data-dir '" + data +
                   "' --set-pref totalStar=5000 --set-pref curLevel=10 --set-pref LevelOpen=10"
                   " --script '" +
                   src + "/tests/scripts/shop-road.script' --dump-prefs")
               .out;
    std::string record;
    bool hasRecord = FileIO::ReadAllText(data + "/files/saves/ShopData.dat", record);
    bool hasFace = FileIO::Exists(data + "/files/Happy.png");
    std::filesystem::remove_all(data);

    // Level 1 gives 3 stars and the victory screen 10 more for each.
    EXPECT_EQ(Pref(out, "totalStar"), std::to_string(5000 - glassPrice - colorPrice + 3 + 30)) << out;
    EXPECT_EQ(Pref(out, "star_lv1"), "3");
    EXPECT_EQ(Pref(out, "color"), cat.kinds[2].items[1].color);
    EXPECT_GT(Pref(out, "glass").size(), 100u) << "the chosen cup's picture text";
    EXPECT_TRUE(hasFace) << "the chosen cup's faces";
    ASSERT_TRUE(hasRecord);
    EXPECT_FALSE(record.empty());
    EXPECT_FALSE(nlohmann::json::accept(record)) << "the record is enciphered";
    EXPECT_EQ(record.find("PurchasedItems"), std::string::npos);
}
