#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "state/Config.h"
#include "support/TestHost.h"
#include "transition/SceneTransition.h"

namespace {
SceneTransition* T() { return SceneTransition::Instance(); }
// The child index picks the cover: 0 is the water logo, 1 the black fade, 2 the white fade. An
// empty string means that cover has not been triggered.
std::string LastTrigger(int child) {
    return T()->transform()->GetChild(child)->gameObject()->GetComponent<Animator>()->lastTrigger();
}
}  // namespace

TEST(SceneTransitionTest, TheFirstOutLiftsTheBlackFadeAndLaterRequestsUseTheirOwnCover) {
    TestHost host;
    // The app opens covered by the black fade; the first scene's Out lifts it.
    host.Step();
    EXPECT_FALSE(T()->isTransition);
    EXPECT_EQ(LastTrigger(1), "out");
    EXPECT_EQ(SceneTransition::activeTransitionType, TransitionType::FadeToBlack);

    T()->LoadScene("ChooseLevel", TransitionType::WaterLogo);
    T()->LoadScene("Victory", TransitionType::FadeToWhite);  // dropped: a cover is on
    EXPECT_EQ(LastTrigger(0), "in");
    EXPECT_EQ(LastTrigger(2), "");
    // At 60 frames a second, 59 frames fall just short of the one-second wait and the next two
    // carry it past.
    host.Step(59);
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu") << "the logo cover waits a whole second";
    host.Step(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "ChooseLevel");
    // The new scene is active one step before its cover lifts, so the flag is checked only after
    // this step.
    host.Step();
    EXPECT_FALSE(T()->isTransition);
    EXPECT_EQ(LastTrigger(0), "out") << "the cover lifted is the one that covered the old scene";
}

TEST(SceneTransitionTest, WaitsStandStillWhileGameTimeIsStopped) {
    TestHost host;
    host.Step();
    T()->LoadScene("ChooseLevel", TransitionType::FadeToBlack);
    // With a time scale of 0, the 120 frames add no game time, so the wait makes no progress
    // however many frames pass.
    Time::SetTimeScale(0);
    host.Step(120);
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
    Time::SetTimeScale(1);
    // The black fade waits less than the logo: 25 frames, about 0.42 s, are enough once time runs
    // again.
    host.Step(25);
    EXPECT_EQ(SceneManager::activeSceneName(), "ChooseLevel");
}

// A back press or the bulb under a cover coming in would stop the game time the cover waits on: the old
// scene takes no input then, the cover finishes and nothing opens over it.
TEST(SceneTransitionTest, ABackPressOrTheBulbDuringACoverOpensNothing) {
    for (const char* press : {"back", "bulb"}) {
        SCOPED_TRACE(press);
        TestHost host({.startScene = "MainGame", .prefs = {{"curLevel", "1"}}});
        host.Step();
        Vector2 bulb = UISystem::ScreenPointOf(GameObject::Find("HintButton")->GetComponent<RectTransform>());
        T()->LoadScene("ChooseLevel", TransitionType::FadeToBlack);
        host.Step(5);
        if (std::string(press) == "back")
            host.Back();
        else
            host.Tap(bulb);
        host.Step(40);
        EXPECT_EQ(SceneManager::activeSceneName(), "ChooseLevel");
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(T()->coverComingIn());
    }
}

TEST(SceneTransitionTest, ADirectLoadLeavesTheFlagClearAndOutDoesNothing) {
    TestHost host;
    host.Step();
    // Goes past SceneTransition, so no cover is put on and there is none to lift in the new scene.
    SceneManager::LoadScene("ChooseLevel");
    host.Step(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "ChooseLevel");
    EXPECT_FALSE(T()->isTransition);
    EXPECT_EQ(LastTrigger(1), "out");
}

TEST(SceneTransitionTest, ASecondTransitionRemovesOnlyItself) {
    TestHost host;
    host.Step();
    SceneTransition* first = T();
    GameObject* other = GameObject::Create("Other");
    auto* dup = other->AddComponent<SceneTransition>();
    // A Ref turns false when its target is destroyed, so it can be tested after the step; the raw
    // pointer could not.
    Ref<SceneTransition> dupRef = dup;
    Ref<GameObject> otherRef = other;
    host.Step();
    EXPECT_EQ(T(), first);
    EXPECT_FALSE(dupRef);
    EXPECT_TRUE(otherRef) << "its object stays in its scene";
}

namespace {
// Each type passes itself to the base template and so gets an instance of its own, separate from
// the game's singletons.
struct Keeper : SingletonDontDestroy<Keeper> {};
struct PerScene : Singleton<PerScene> {};
struct Nowhere : Singleton<Nowhere> {};
}  // namespace

TEST(SingletonTest, DuplicatesOfAnAppLifetimeInstanceAreRemovedAfterTheFirstFrame) {
    TestHost host;
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Keeper>();
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Keeper>();
    // A's component was added first, so it is the one kept. Here the duplicate's whole object
    // goes, whereas SceneTransition removes only the component.
    Ref<GameObject> aRef = a, bRef = b;
    host.Step();
    EXPECT_TRUE(aRef);
    EXPECT_FALSE(bRef);
    EXPECT_EQ(Keeper::Instance()->gameObject(), a);
    SceneManager::LoadScene("ChooseLevel");
    host.Step(2);
    EXPECT_TRUE(aRef) << "it survives scene loads";
}

TEST(SingletonTest, APerSceneInstanceIsFoundAgainAfterASceneChange) {
    TestHost host;
    host.Step();
    GameObject::Create("First")->AddComponent<PerScene>();
    // This first access makes the singleton hold the old scene's instance, so the later one has to
    // notice that it is gone and search again.
    Ref<PerScene> first = PerScene::Instance();
    SceneManager::LoadScene("ChooseLevel");
    host.Step(2);
    EXPECT_FALSE(first);
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<PerScene>();
    EXPECT_EQ(PerScene::Instance()->gameObject(), second);
    // An instance made on demand sits on an object named after its type, so finding no such name
    // proves that none was made.
    EXPECT_EQ(GameObject::Find("PerScene"), nullptr) << "no new object is made when one exists";
}

TEST(SingletonTest, AMissingInstanceIsMadeOnceWithOneWarning) {
    TestHost host;
    Config::isDebug = true;
    Debug::ClearCaptured();
    Nowhere* n = Nowhere::Instance();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->gameObject()->name, "Nowhere");
    EXPECT_TRUE(host.LogContains("instance is null at Singleton"));
    // Counted after the first access, so one more log line from the second would break the
    // equality.
    size_t warnings = Debug::Captured().size();
    EXPECT_EQ(Nowhere::Instance(), n);
    EXPECT_EQ(Debug::Captured().size(), warnings) << "the next access logs nothing";
    Config::isDebug = false;
}
