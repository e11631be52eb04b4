#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/Config.h"
#include "support/TestHost.h"

namespace {
// Looked up afresh on each call, because each test builds its own host. Music and Effects
// dereference the result, so they may be used only once the scene has created the manager.
AudioManager* Manager() { return GameObject::FindObjectOfType<AudioManager>(); }
AudioSource* Music() { return Manager()->_audioSourceBackground.get(); }
AudioSource* Effects() { return Manager()->_audioSource.get(); }
// The menu's start button, in the middle of the screen a little above the centre.
const Vector2 kStartButton{540, 960 - 220};

struct AudioDebugGuard {
    bool was = Config::isDebug;
    ~AudioDebugGuard() { Config::isDebug = was; }
};
}  // namespace

TEST(AudioManagerTest, MusicStartsOnTheFirstRunAndPlaysOnAcrossSceneLoads) {
    TestHost host({.startScene = "Menu"});
    host.Step(2);
    // The default of -1 is never a stored "on", so a missing key fails this check instead of
    // passing as 1.
    EXPECT_EQ(PlayerPrefs::GetInt("settingSFX", -1), 1) << "the first run stores both switches";
    EXPECT_EQ(PlayerPrefs::GetInt("settingMusic", -1), 1);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_TRUE(Music()->loop);
    ASSERT_NE(Music()->clip, nullptr);
    EXPECT_GE(Music()->clip->length(), 60) << "a minute or more before it loops";

    host.Tap(kStartButton);
    EXPECT_EQ(Effects()->playedCount(), 1) << "the start button clicks";
    // Allows up to 240 frames, 4 s at 60 frames a second, for the game scene to appear, and stops
    // as soon as it does.
    EXPECT_TRUE(host.StepUntil([] { return GameObject::Find("GameManager") != nullptr; }, 240));
    host.Step(30);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(Music()->playedCount(), 1) << "the scene change does not restart the music";
}

TEST(AudioManagerTest, StoredSwitchesWinOverTheStartUpDefaults) {
    TestHost host({.startScene = "Menu", .prefs = {{"settingMusic", "0"}, {"settingSFX", "-1"}}});
    host.Step(2);
    EXPECT_FALSE(AudioManager::_isMusic);
    EXPECT_FALSE(AudioManager::isSFX()) << "any value but 1 is off";
    EXPECT_FALSE(Music()->isPlaying());
    // The default of -5 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("settingMusic", -5), 0) << "a stored switch is not overwritten";
    host.Tap(kStartButton);
    EXPECT_EQ(Effects()->playedCount(), 0);
}

TEST(AudioManagerTest, EffectsOffMeansNoLookupAndNoWarning) {
    AudioDebugGuard guard;
    TestHost host({.startScene = "Menu", .debug = true});
    host.Step(2);
    AudioManager* m = Manager();
    m->audioClips.clear();  // a lookup now would warn
    m->ToggleSFX(false);
    Debug::ClearCaptured();
    AudioManager::Click();
    AudioManager::Play(AudioTag::Drop);
    EXPECT_TRUE(Debug::Captured().empty());
    EXPECT_EQ(Effects()->playedCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("settingSFX", -1), 1) << "a toggle lasts for this run only";
    m->ToggleSFX(true);
}

TEST(AudioManagerTest, MissingEntriesWarnAtEachUseAndPlayNothing) {
    AudioDebugGuard guard;
    TestHost host({.startScene = "Menu", .debug = true});
    host.Step(2);
    AudioManager* m = Manager();
    m->audioClips.clear();
    Music()->Stop();
    auto warnings = [](const std::string& text) {
        int n = 0;
        for (auto& e : Debug::Captured()) n += e.type == LogType::Warning && e.message == text;
        return n;
    };
    Debug::ClearCaptured();
    AudioManager::Click();
    AudioManager::Click();
    EXPECT_EQ(warnings("Audio Clip not found! Clip: Click"), 2);
    EXPECT_EQ(Effects()->playedCount(), 0);
    for (bool music : {true, false}) {
        Debug::ClearCaptured();
        AudioManager::_isMusic = music;
        AudioManager::Background();
        EXPECT_EQ(warnings("Audio Clip not found! Clip: Background"), 1) << music;
        EXPECT_FALSE(Music()->isPlaying());
    }
    AudioManager::_isMusic = true;
}

TEST(AudioManagerTest, TheMusicToggleStopsAndResumesWithoutRestartingWhatPlays) {
    TestHost host({.startScene = "Menu"});
    host.Step(2);
    AudioManager* m = Manager();
    ASSERT_TRUE(Music()->isPlaying());
    m->ToggleMusic(true);
    EXPECT_EQ(Music()->playedCount(), 1) << "already on: nothing restarts";
    m->ToggleMusic(false);
    EXPECT_FALSE(Music()->isPlaying());
    m->ToggleMusic(true);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt("settingMusic", -1), 1);
}

// Kept for the next run: the stored switches are what the manager reads at start (tested above).
TEST(AudioManagerTest, TheMenuSwitchesStoreTheirChoice) {
    // These are screen points at (865, 90) and (995, 90). As y grows downwards, both switches sit
    // near the top right corner.
    const Vector2 kMusicButton{1080 - 215, 90}, kEffectsButton{1080 - 85, 90};
    TestHost host({.startScene = "Menu"});
    host.Step(2);
    host.Tap(kMusicButton);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt("settingMusic", -1), 0);
    EXPECT_EQ(Effects()->playedCount(), 1) << "the switch itself clicks";
    host.Tap(kEffectsButton);
    EXPECT_FALSE(AudioManager::isSFX());
    EXPECT_EQ(PlayerPrefs::GetInt("settingSFX", -1), 0);
    EXPECT_EQ(Effects()->playedCount(), 1) << "switching effects off is silent";
    // Effects are still off at this tap, so it makes no click. That is why the count ends at 2:
    // one from the first music tap and one from switching effects back on.
    host.Tap(kMusicButton);
    host.Tap(kEffectsButton);
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_EQ(PlayerPrefs::GetInt("settingMusic", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("settingSFX", -1), 1);
    EXPECT_EQ(Effects()->playedCount(), 2) << "switching effects on clicks";
}
