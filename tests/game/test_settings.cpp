#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "audio/AudioManager.h"
#include "audio/SoundSettings.h"
#include "controllers/EraseProgress.h"
#include "controllers/SettingsManager.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"
#include "settings/GameSettings.h"
#include "support/StoreHolder.h"
#include "support/TestHost.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"

namespace {
SettingsManager* Settings() { return GameObject::FindObjectOfType<SettingsManager>(); }
Vector2 At(TestHost& host, const char* name) {
    return UISystem::ScreenPointOf(host.Find(name)->GetComponent<RectTransform>());
}
}  // namespace

// The volumes and calmer motion are kept beside the window's settings: the next run reads them, and erasing
// all progress leaves them (while the progress and the sound switches go).
TEST(SettingsTest, SettingsLastAcrossRunsAndSurviveErasingProgress) {
    const std::string data =
        (std::filesystem::temp_directory_path() / ("brimly-settings-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    {
        TestHost host({.startScene = "Settings", .dataDir = data});
        host.Step();
        ASSERT_NE(Settings(), nullptr);
        EXPECT_FLOAT_EQ(Settings()->musicVolume->value(), 1);
        Settings()->musicVolume->SetValue(0.4f);
        Settings()->effectsVolume->SetValue(0.25f);
        host.Tap(At(host, "MotionButton"));
        host.Step();
        EXPECT_EQ(Settings()->motionLabel->text, "On");
        EXPECT_TRUE(FileIO::Exists(GameSettings::Path()));
    }
    {
        TestHost host({.startScene = "Settings", .dataDir = data});
        host.Step();
        EXPECT_FLOAT_EQ(GameSettings::Current().musicVolume, 0.4f);
        EXPECT_FLOAT_EQ(Settings()->effectsVolume->value(), 0.25f);
        EXPECT_TRUE(GameSettings::Current().reduceMotion);
        PlayerPrefs::SetInt("totalStar", 40);
        EraseProgress::EraseAll();
        GameSettings::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("totalStar"));
        EXPECT_FLOAT_EQ(GameSettings::Current().musicVolume, 0.4f);
        EXPECT_TRUE(GameSettings::Current().reduceMotion);
    }
    std::filesystem::remove_all(data);
}

// A volume's handle can be taken wherever it shows: on its far half at a full volume (past the track's end) and
// above the thin track, a press and a drag to the left turn the volume down.
TEST(SettingsTest, AVolumesHandleCanBeTakenWhereverItShows) {
    for (Vector2 offset : {Vector2{20, 0}, Vector2{0, 30}}) {
        SCOPED_TRACE(std::to_string(offset.x) + "," + std::to_string(offset.y));
        TestHost host({.startScene = "Settings"});
        host.Step();
        ASSERT_FLOAT_EQ(Settings()->musicVolume->value(), 1);
        RectTransform* handle = Settings()->musicVolume->handleRect.get();
        Vector2 at = UISystem::ScreenPointOf(handle) + offset;
        host.Down(at);
        host.Step();
        host.Move(at - Vector2{200, 0});
        host.Step();
        host.Up(at - Vector2{200, 0});
        host.Step();
        EXPECT_LT(Settings()->musicVolume->value(), 0.9f);
    }
}

// The rows keep the first label's margins inside the card: nothing reaches nearer the card's right edge than the labels
// begin from its left, or nearer its foot than the first label from its top, a volume's handle at either end included
// (the card's picture draws its frame in those margins).
TEST(SettingsTest, EveryControlKeepsInsideTheCardsFrame) {
    TestHost host({.startScene = "Settings"});
    host.Step();
    Rect card = host.Find("Card")->GetComponent<RectTransform>()->GetCanvasRect();
    Rect first = host.Find("Music Label")->GetComponent<RectTransform>()->GetCanvasRect();
    const float side = first.x - card.x, foot = (card.y + card.height) - (first.y + first.height);
    ASSERT_GT(side, 0);
    ASSERT_GT(foot, 0);
    auto inside = [&](const std::string& what, Rect r) {
        EXPECT_GE(r.x, card.x + side - 0.5f) << what;
        EXPECT_LE(r.x + r.width, card.x + card.width - side + 0.5f) << what;
        EXPECT_GE(r.y, card.y + foot - 0.5f) << what;
    };
    for (const char* control : {"MusicButton", "EffectsButton", "FullscreenButton", "WindowButton", "MotionButton",
                                "EraseButton", "MusicVolume", "EffectsVolume"})
        inside(control, host.Find(control)->GetComponent<RectTransform>()->GetCanvasRect());
    for (float volume : {0.0f, 1.0f}) {
        Settings()->musicVolume->SetValue(volume);
        host.Step();
        inside("the handle at " + std::to_string(volume), Settings()->musicVolume->handleRect->GetCanvasRect());
    }
}

// A damaged settings file is logged and read as the defaults; volumes out of range are kept within 0..1.
TEST(SettingsTest, ABadSettingsFileGivesTheDefaults) {
    struct Case {
        const char* text;
        float music;
        bool warns;
    };
    const Case cases[] = {{"{\"musicVolume\": 0.5}", 0.5f, false},
                          {"{\"musicVolume\": 7}", 1, false},
                          {"{\"musicVolume\": \"loud\"}", 1, false},
                          {"not json", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestHost host({.startScene = "Settings"});
        ASSERT_TRUE(FileIO::WriteAllText(GameSettings::Path(), c.text));
        Debug::ClearCaptured();
        GameSettings::Reload();
        EXPECT_FLOAT_EQ(GameSettings::Current().musicVolume, c.music);
        EXPECT_EQ(host.LogContains("are unreadable; using the default settings"), c.warns);
    }
}

// The settings screen's sound switches are the menu's: a switch turned off here is off on the menu.
TEST(SettingsTest, TheSoundSwitchesAgreeWithTheMenu) {
    TestHost host({.startScene = "Settings"});
    host.Step();
    ASSERT_TRUE(AudioManager::_isMusic);
    host.Tap(At(host, "MusicButton"));
    EXPECT_FALSE(AudioManager::_isMusic);
    EXPECT_EQ(PlayerPrefs::GetInt("settingMusic", 1), 0);
    SceneManager::LoadScene("Menu");
    host.Step(2);
    auto* sound = GameObject::FindObjectOfType<SoundSettings>();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->btnMusic->GetComponent<UIImage>()->sprite, sound->musicOff);
}

// The erase button only asks: "No" and the back key leave every key and file in place; "Yes" erases, says so
// in a toast and turns the sound switches back to what a first start finds; the settings stay.
TEST(SettingsTest, TheEraseButtonAsksFirstAndOnlyYesErases) {
    for (const char* answer : {"No", "back", "Yes"}) {
        SCOPED_TRACE(answer);
        TestHost host({.startScene = "Settings",
                       .prefs = {{"totalStar", "40"}, {"audio", "-1"}, {"color", "#FF0000"}, {"settingMusic", "0"}}});
        host.Step();
        ASSERT_FALSE(AudioManager::_isMusic);
        GameSettings::Current().musicVolume = 0.3f;
        ASSERT_TRUE(GameSettings::SaveCurrent());
        std::string picture = Application::persistentDataPath() + "/7.jpg";
        ASSERT_TRUE(FileIO::WriteAllText(picture, "picture"));
        auto before = PlayerPrefs::AllSorted();
        host.Tap(UISystem::ScreenPointOf(host.Find("EraseButton")->GetComponent<RectTransform>()));
        host.Step(35);
        ASSERT_EQ(Alert::alertStack.size(), 1u);
        Alert* erase = Alert::alertStack.back();
        EXPECT_EQ(erase->alertVar->textTitle->text, EraseProgress::kTitle);
        EXPECT_EQ(PlayerPrefs::AllSorted(), before) << "asking erases nothing";

        if (std::string(answer) == "back") {
            host.Back();
        } else {
            for (Button* b : erase->alertVar->buttonHolder->GetComponentsInChildren<Button>())
                if (b->GetComponentInChildren<Text>()->text == answer)
                    host.Tap(UISystem::ScreenPointOf(b->GetComponent<RectTransform>()));
        }
        host.Step(25);
        EXPECT_TRUE(Alert::alertStack.empty());
        GameObject* toast = host.Find("Message");
        if (answer[0] != 'Y') {
            EXPECT_EQ(PlayerPrefs::AllSorted(), before);
            EXPECT_TRUE(FileIO::Exists(picture));
            EXPECT_EQ(toast, nullptr);
            continue;
        }
        EXPECT_TRUE(PlayerPrefs::AllSorted().empty());
        EXPECT_FALSE(FileIO::Exists(picture));
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->GetComponentInChildren<Text>()->text, EraseProgress::kErasedMessage);
        GameSettings::Reload();
        EXPECT_FLOAT_EQ(GameSettings::Current().musicVolume, 0.3f) << "the settings are not progress";
        EXPECT_TRUE(AudioManager::_isMusic) << "the music switch is on again, as a first start finds it";
        auto* music = GameObject::FindObjectOfType<SoundSettings>();
        EXPECT_EQ(music->btnMusic->GetComponent<UIImage>()->sprite, music->musicOn);
    }
}

// An erase the store refuses (another copy of the game holds it) erases nothing and says so; it never claims
// that progress was erased.
TEST(SettingsTest, AFailedEraseKeepsEverythingAndSaysNothingWasErased) {
    TestHost host({.startScene = "Settings", .prefs = {{"totalStar", "40"}}});
    host.Step();
    std::string picture = Application::persistentDataPath() + "/7.jpg";
    ASSERT_TRUE(FileIO::WriteAllText(picture, "picture"));
    StoreHolder other(DataPaths::StorePath());
    ASSERT_TRUE(other.Hold());
    host.Tap(UISystem::ScreenPointOf(host.Find("EraseButton")->GetComponent<RectTransform>()));
    host.Step(35);
    ASSERT_EQ(Alert::alertStack.size(), 1u);
    for (Button* b : Alert::alertStack.back()->alertVar->buttonHolder->GetComponentsInChildren<Button>())
        if (b->GetComponentInChildren<Text>()->text == "Yes")
            host.Tap(UISystem::ScreenPointOf(b->GetComponent<RectTransform>()));
    host.Step(25);
    other.Release();
    EXPECT_EQ(PlayerPrefs::GetInt("totalStar"), 40);
    EXPECT_TRUE(FileIO::Exists(picture));
    std::vector<std::string> notes;
    for (GameObject* root : World::Get().roots())
        if (root->name == "Message" && !root->GetComponentsInChildren<Text>().empty())
            notes.push_back(root->GetComponentInChildren<Text>()->text);
    EXPECT_EQ(notes, std::vector<std::string>{EraseProgress::kEraseFailedMessage}) << "one note, and no erased one";
}
