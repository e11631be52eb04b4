#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "audio/SoundSettings.h"
#include "gameplay/GameManager.h"
#include "gameplay/Popup_Pause.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"
#include "support/TestHost.h"
#include "transition/SceneTransition.h"
#include "ui/PopupManager.h"

namespace {
// Frames that cover the popup's 0.2 s slide.
constexpr int kSlide = 14;

TestHost::Options Level1() { return {.startScene = "MainGame", .prefs = {{"curLevel", "1"}}}; }
// A closed popup is an inactive object, so the lookup has to include inactive ones; otherwise it
// would find nothing before the first opening.
Popup_Pause* Pause() { return GameObject::FindObjectOfType<Popup_Pause>(true); }
// The stack must hold exactly one entry, so a popup pushed twice fails here even though its object
// is active.
bool Open() { return Pause()->gameObject()->activeSelf() && PopupManager::Instance()->_openStack.size() == 1; }
// A missing object fails the test by name and yields a zero point, so the test runs on without
// reading through null.
Vector2 CentreOf(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    EXPECT_NE(g, nullptr) << name;
    return g ? UISystem::ScreenPointOf(g->GetComponent<RectTransform>()) : Vector2{};
}
}  // namespace

TEST(PauseTest, TheBackKeyAndThePauseButtonHoldRunningPlayUntilResumed) {
    TestHost host(Level1());
    host.Step();
    ASSERT_NE(Pause(), nullptr);
    EXPECT_FALSE(Pause()->gameObject()->activeSelf());

    host.Back();
    host.Step(kSlide);
    EXPECT_TRUE(Open());
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0) << "the world stands still once the popup is in";
    EXPECT_EQ(SceneManager::activeSceneName(), "MainGame") << "the back key no longer leaves the level";

    // The same key closes the popup. Status and time scale must be back after one frame, but the
    // object is expected inactive only once the slide has had its frames.
    host.Back();
    host.Step();
    EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING);
    EXPECT_EQ(Time::timeScale(), 1);
    host.Step(kSlide);
    EXPECT_FALSE(Pause()->gameObject()->activeSelf());

    // Both buttons are tried in one host, so the second pass also shows that the popup opens again
    // after a close.
    for (const char* resume : {"PauseResumeButton", "PauseCloseButton"}) {
        SCOPED_TRACE(resume);
        host.Tap(CentreOf("PauseButton"));
        host.Step(kSlide);
        EXPECT_TRUE(Open());
        host.Tap(CentreOf(resume));
        EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING);
        host.Step(kSlide);
        EXPECT_FALSE(Pause()->gameObject()->activeSelf());
    }
}

TEST(PauseTest, APausedCountDownWaitsAndRestartsOnlyAfterResuming) {
    TestHost host(Level1());
    host.Step();
    // PLAYING is set by hand so that the state restored later can be told from the WAITING of a
    // fresh level.
    GameManager::GameStatus = GameStatus::PLAYING;
    GameManager::Instance()->StartCountDown();
    host.Step(60);
    host.Tap(CentreOf("PauseButton"));
    // Ten seconds at 60 frames each outlast the whole eight-second count-down, so one that ran on
    // during the pause would have started the transition.
    host.Step(60 * 10);
    EXPECT_FALSE(SceneTransition::Instance()->isTransition) << "the count-down stood still";
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PAUSE);

    host.Back();
    host.Step();
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PLAYING) << "play goes on in the state it had";
    EXPECT_TRUE(host.StepUntil([] { return SceneTransition::Instance()->isTransition; }, 60 * 8))
        << "the level restarts when its count-down ends";
}

TEST(PauseTest, RestartAndHomeLeaveThePausedLevel) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"PauseRestartButton", "MainGame"}, Case{"PauseHomeButton", "Menu"}}) {
        SCOPED_TRACE(c.button);
        TestHost host(Level1());
        host.Step();
        host.Tap(CentreOf("PauseButton"));
        host.Step(kSlide);
        host.Tap(CentreOf(c.button));
        EXPECT_TRUE(SceneTransition::Instance()->isTransition);
        host.Step(90);
        // For the restart the scene name is the same before and after, so the transition flag and
        // the reset status carry the proof there.
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
        EXPECT_EQ(GameManager::GameStatus, GameStatus::WAITING);
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

// The sound switch is the menu's master switch; the music switch is the sound manager's, stored for the next start.
TEST(PauseTest, TheSwitchesTurnSoundAndMusicOffAndOnAndShowIt) {
    TestHost host(Level1());
    host.Step();
    host.Tap(CentreOf("PauseButton"));
    host.Step(kSlide);
    Popup_Pause* p = Pause();
    auto* music = p->GetComponentInChildren<SoundSettings>();
    ASSERT_NE(music, nullptr);
    struct State {
        int audio, music;
        bool masterOn, musicOn;
    };
    // The rows build on each other in one popup. After the first press sound is off while music
    // keeps its 1; the third turns sound on again and leaves music at 0.
    const struct {
        const char* button;
        State after;
    } presses[] = {
        {"PauseAudioButton", {-1, 1, false, true}},
        {"PauseMusicButton", {-1, 0, false, false}},
        {"PauseAudioButton", {1, 0, true, false}},
        {"PauseMusicButton", {1, 1, true, true}},
    };
    for (auto& press : presses) {
        SCOPED_TRACE(press.button);
        host.Tap(CentreOf(press.button));
        // The fallback -9 is no value either switch stores, so a missing key cannot pass for a
        // setting.
        EXPECT_EQ(PlayerPrefs::GetInt("audio", -9), press.after.audio);
        EXPECT_EQ(PlayerPrefs::GetInt("settingMusic", -9), press.after.music);
        EXPECT_FLOAT_EQ(AudioSystem::masterVolume(), press.after.masterOn ? 1 : 0);
        EXPECT_EQ(AudioManager::_isMusic, press.after.musicOn);
        EXPECT_EQ(p->btnAudio->GetComponent<UIImage>()->sprite, press.after.masterOn ? p->audioOn : p->audioOff);
        EXPECT_EQ(music->btnMusic->GetComponent<UIImage>()->sprite,
                  press.after.musicOn ? music->musicOn : music->musicOff);
    }
}
