#include <gtest/gtest.h>

#include <filesystem>

#include "audio/AudioManager.h"
#include "audio/SoundSettings.h"
#include "controllers/MenuManager.h"
#include "gameplay/GameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/core/Application.h"
#include "platform/core/Letterbox.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/WaterDroplet.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"
#include "state/Config.h"
#include "support/TestHost.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"

namespace {
// Searches the scene again on each call, so a test that reloads the menu gets the manager that is
// there now and not a stale pointer.
MenuManager* Menu() { return GameObject::FindObjectOfType<MenuManager>(); }
// The sound switch sits in the bottom row, 250 right of the centre and 230 up from the bottom.
const Vector2 kAudioButton{540 + 250, 1920 - 230};
}  // namespace

// With no stored value the switch counts as on, so the first tap has to store -1 and the second 1.
// Picture, stored value and volume are checked together after each tap because they must change in
// step.
TEST(MenuTest, TheSoundSwitchFlipsTheStoredValueThePictureAndTheMasterVolume) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    MenuManager* m = Menu();
    ASSERT_NE(m, nullptr);
    auto* img = m->btnAudio->gameObject()->GetComponent<UIImage>();
    // Starting the menu must not write the key; the on state comes from its absence.
    EXPECT_FALSE(PlayerPrefs::HasKey("audio"));
    EXPECT_EQ(img->sprite, m->audioOn);
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 1);

    host.Tap(kAudioButton);
    // The fallback 0 differs from both stored states, so a key that was not written fails here
    // instead of passing as on or off.
    EXPECT_EQ(PlayerPrefs::GetInt("audio", 0), -1);
    EXPECT_EQ(img->sprite, m->audioOff);
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 0);

    host.Tap(kAudioButton);
    EXPECT_EQ(PlayerPrefs::GetInt("audio", 0), 1);
    EXPECT_EQ(img->sprite, m->audioOn);
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 1);
}

// Only -1 is off; any other stored value shows on, and the next tap turns it off as the picture says.
TEST(MenuTest, AStoredSwitchValueOtherThanOffReadsAsOn) {
    // 0 would expose a check that treats zero as off, -2 one that treats negatives as off, and the
    // two limits one that does arithmetic on the value.
    for (int stored : {0, 2, -2, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(stored);
        TestHost host({.startScene = "Menu"});
        // Stored before the first step, because the menu reads the switch as it starts.
        PlayerPrefs::SetInt("audio", stored);
        host.Step();
        EXPECT_EQ(Menu()->btnAudio->gameObject()->GetComponent<UIImage>()->sprite, Menu()->audioOn);
        EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 1);
        host.Tap(kAudioButton);
        EXPECT_EQ(PlayerPrefs::GetInt("audio"), -1);
        EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 0);
        host.Tap(kAudioButton);
        // Turning the sound on again stores 1; the odd value from the start is not restored.
        EXPECT_EQ(PlayerPrefs::GetInt("audio"), 1);
    }
}

TEST(MenuTest, AStoredSwitchOffSilencesTheAppFromTheStart) {
    TestHost host({.startScene = "Menu"});
    PlayerPrefs::SetInt("audio", -1);
    host.Step();
    EXPECT_EQ(Menu()->btnAudio->gameObject()->GetComponent<UIImage>()->sprite, Menu()->audioOff);
    EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), 0);
}

TEST(MenuTest, ClearAllDataEmptiesTheStoreAndTheWholeDataFolder) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    std::string dir = Application::persistentDataPath();
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/7.jpg", "picture"));
    // The nested folder shows that clearing reaches below the top level of the data folder.
    std::filesystem::create_directories(dir + "/saves");
    ASSERT_TRUE(FileIO::WriteAllText(dir + "/saves/ShopData.dat", "record"));
    PlayerPrefs::SetInt("totalStar", 40);
    PlayerPrefs::SetString("color", "#FF0000");

    Menu()->ClearAllData();
    EXPECT_TRUE(PlayerPrefs::AllSorted().empty());
    EXPECT_FALSE(FileIO::Exists(dir + "/7.jpg"));
    EXPECT_FALSE(FileIO::Exists(dir + "/saves/ShopData.dat"));
}

TEST(MenuTest, TheBurstIsExactly35DropletsUnderTheMenuAndNoMore) {
    TestHost host({.startScene = "Menu"});
    // 35 droplets 0.02 s apart take about 0.7 s, so this first wait must end part way through the
    // burst.
    host.Step(30);
    auto count = [] { return (int)Menu()->gameObject()->GetComponentsInChildren<WaterDroplet>(true).size(); };
    EXPECT_GT(count(), 0);
    EXPECT_LT(count(), 35) << "the droplets come 0.02 s apart, not all at once";
    host.Step(150);
    EXPECT_EQ(count(), 35);
    // Further frames after the full count would reveal a burst that starts again or droplets that
    // disappear.
    host.Step(120);
    EXPECT_EQ(count(), 35);
}

TEST(MenuTest, TheWaterTakesTheChosenColourAndABadOneGivesWhiteWithAWarning) {
    struct Case {
        const char* stored;
        Color want;
        bool warns;
    };
    // An absent key gives the default blue without a warning, while unreadable text gives white
    // with one, so the two cases must not be merged.
    const Case cases[] = {
        {nullptr, {40 / 255.0f, 190 / 255.0f, 243 / 255.0f, 1}, false},
        {"#FF0000", {1, 0, 0, 1}, false},
        {"blue-ish", {1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        TestHost host({.startScene = "Menu"});
        if (c.stored) PlayerPrefs::SetString("color", c.stored);
        // The log is emptied and the scene loaded again once the colour is stored, so the new
        // menu's start sees the key and its warning can be told from earlier messages.
        Debug::ClearCaptured();
        SceneManager::LoadScene("Menu");
        host.Step(2);
        Color got = Menu()->WaterColor->color;
        // One step of an 8-bit channel is 1/255, about 0.0039, so this tolerance absorbs rounding
        // but still catches a channel that is off by one.
        EXPECT_NEAR(got.r, c.want.r, 1e-3);
        EXPECT_NEAR(got.g, c.want.g, 1e-3);
        EXPECT_NEAR(got.b, c.want.b, 1e-3);
        EXPECT_EQ(host.LogContains("Invalid hex color code. It should be in the format #RRGGBB or #AARRGGBB."),
                  c.warns);
    }
}

TEST(MenuTest, MoreAppsOpensTheMakersStorePage) {
    TestHost host({.startScene = "Menu"});
    host.Step();
    // The list of opened addresses is shared, so it is emptied for the count of one below to mean
    // this call.
    AddressOpener::ClearOpened();
    Menu()->MoreApps();
    ASSERT_EQ(AddressOpener::opened().size(), 1u);
    EXPECT_EQ(AddressOpener::opened()[0], Config::developerLink);
}

TEST(MenuTest, InAWideWindowThePlayButtonAnswersWhereItIsDrawnAndTheBarsAnswerNothing) {
    // 900 × 500: the portrait frame is 281 pixels wide, centred, with bars on both sides.
    TestHost host({.startScene = "Menu", .width = 900, .height = 500});
    host.Step();
    PixelRect f = Letterbox::frame();
    // A 1080 by 1920 frame scaled to a height of 500 is 281.25 wide, cut to 281; the bars share
    // the remaining 619, which puts the left edge at 309.
    ASSERT_EQ(f.w, 281);
    ASSERT_EQ(f.x, 309);
    // The screen width the game sees is that of the frame, not of the 900 pixel window.
    ASSERT_EQ(Screen::width(), 281);
    auto* play = host.Find("StartButton")->GetComponent<RectTransform>();
    Vector2 onFrame = UISystem::ScreenPointOf(play);  // frame pixels, top-left
    // Where the button would be if the pointer were not mapped through the letterbox: on the left bar.
    ASSERT_LT(onFrame.x, f.x);
    host.Tap(onFrame);
    host.Step(40);
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu") << "a press on the bar pressed something";
    // Adding the frame's corner turns frame pixels into the window pixels that a tap takes.
    host.Tap({onFrame.x + f.x, onFrame.y + f.y});
    EXPECT_TRUE(host.StepUntil([] { return SceneManager::activeSceneName() == "MainGame"; }, 90));
}

// Play goes on at the furthest level open, not at the level last played; after the last level, the last.
TEST(MenuTest, PlayOpensTheFurthestLevelOpen) {
    struct Case {
        int levelOpen, curLevel, want;
    };
    for (Case c : {Case{15, 3, 15}, Case{1, 1, 1}, Case{101, 40, 100}}) {
        SCOPED_TRACE(c.levelOpen);
        TestHost host(
            {.startScene = "Menu",
             .prefs = {{"LevelOpen", std::to_string(c.levelOpen)}, {"curLevel", std::to_string(c.curLevel)}}});
        host.Step();
        host.Tap(UISystem::ScreenPointOf(host.Find("StartButton")->GetComponent<RectTransform>()));
        ASSERT_TRUE(host.StepUntil([] { return SceneManager::activeSceneName() == "MainGame"; }, 90));
        host.Step(2);
        EXPECT_EQ(PlayerPrefs::GetInt("curLevel"), c.want);
    }
}
