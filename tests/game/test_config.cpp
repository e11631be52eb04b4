/*
 * Loads the game's settings from the package and from JSON texts, and checks that good values take
 * effect while bad ones leave the earlier values in place. The values are static members of Config
 * and outlive each test, so a test that changes them has to load the packaged ones again.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "state/Config.h"
#include "support/TestHost.h"

TEST(ConfigTest, TheSceneFillsTheAppNameAndStorePageFromThePackagedSettings) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    EXPECT_EQ(Config::appName, "Brimly");
    EXPECT_EQ(Config::appLink, Config::storeDetailsLink + Application::identifier());
    EXPECT_EQ(Config::appLink.rfind("https://", 0), 0u) << "the packaged settings hold an address";
    EXPECT_EQ(Config::promoApps.size(), 3u);
}

TEST(ConfigTest, BadSettingsKeepTheBuiltInValues) {
    TestHost host({.startScene = "Menu"});
    struct Case {
        const char* json;
        bool parses;
        const char* logged;  // nullptr: nothing logged
    };
    const Case cases[] = {
        {"not json", false, "is not a JSON object"},
        {"[1, 2]", false, "is not a JSON object"},
        {R"({"addRewardAmount": "lots"})", true, "\"addRewardAmount\" is not a whole number"},
        {R"({"addRewardAmount": 1.5})", true, "\"addRewardAmount\" is not a whole number"},
        {R"({"addRewardAmount": 99999999999})", true, "\"addRewardAmount\" is not a whole number"},
        {R"({"rateAlertTitle": 7})", true, "\"rateAlertTitle\" has the wrong type"},
        {R"({"randomReward": "yes"})", true, "\"randomReward\" has the wrong type"},
        {R"({"promoApps": ["only.one"]})", true, "\"promoApps\" needs three texts"},
        {R"({"somethingElse": 1})", true, nullptr},
    };
    for (const Case& c : cases) {
        // Each case must see only its own messages, above all the one that expects none.
        Debug::ClearCaptured();
        // Only text that is not a JSON object fails the load. A single bad value is logged and
        // passed over, and the load still succeeds.
        EXPECT_EQ(Config::LoadFrom(c.json), c.parses) << c.json;
        if (c.logged)
            EXPECT_TRUE(Debug::Contains(c.logged)) << c.json;
        else
            EXPECT_TRUE(Debug::Captured().empty()) << c.json;
        EXPECT_EQ(Config::addRewardAmount, 150) << c.json;
        EXPECT_EQ(Config::rateAlertTitle, "Rate Us") << c.json;
        EXPECT_FALSE(Config::randomReward) << c.json;
        EXPECT_EQ(Config::promoApps.size(), 3u) << c.json;
    }
    Debug::ClearCaptured();
    // The smallest count lies above the largest, so both are replaced, not just one of them.
    EXPECT_TRUE(Config::LoadFrom(R"({"randomRewardMinTimes": 9, "randomRewardMaxTimes": 3})"));
    EXPECT_EQ(Config::randomRewardMinTimes, 2) << "an empty draw range falls back to 2 to 6";
    EXPECT_EQ(Config::randomRewardMaxTimes, 6);
    // Shows that good values do get through, so the unchanged values above are not simply a load
    // that does nothing.
    EXPECT_TRUE(Config::LoadFrom(R"({"addRewardAmount": 200, "rateAlertTitle": "Rate Brimly"})"));
    EXPECT_EQ(Config::addRewardAmount, 200);
    EXPECT_EQ(Config::rateAlertTitle, "Rate Brimly");
    Config::Load();  // back to the packaged values for the tests that follow
    EXPECT_EQ(Config::addRewardAmount, 150);
}
