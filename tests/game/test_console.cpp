#include <gtest/gtest.h>

#include <stdexcept>

#include "debug/DConsole.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SaveFacility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "settings/GameSettings.h"
#include "shop/Shop.h"
#include "shop/ShopData.h"
#include "state/Config.h"
#include "support/TestHost.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"

namespace {
// Null when the scene has no console, as in a release run, so callers check the result first.
DConsole* Console() { return GameObject::FindObjectOfType<DConsole>(); }

// Restores the run's debug switch and time scale whatever a test did.
struct DebugGuard {
    bool was = Config::isDebug;
    ~DebugGuard() {
        Config::isDebug = was;
        Time::SetTimeScale(1);
        Time::SetSpeed(1);
    }
};
}  // namespace

TEST(ConsoleTest, WithoutDebugEveryLogOperationLeavesNoTrace) {
    DebugGuard guard;
    TestHost host({.startScene = "Sandbox"});
    host.Step(2);
    Config::isDebug = false;  // the debug build boots with it on
    DConsole* c = Console();
    // A build without debug may have no console here. The text checks are then skipped, and only
    // the captured log is judged.
    std::string before = c ? c->console() : "";
    Debug::ClearCaptured();
    DConsole::LogError("x");
    DConsole::LogWarning("x");
    DConsole::Log("x");
    DConsole::LogFormat("{0}", 5);
    DConsole::LogException(std::runtime_error("x"));
    EXPECT_TRUE(Debug::Captured().empty());
    if (c) {
        EXPECT_EQ(c->console(), before);
        EXPECT_FALSE(c->_isShow);
    }
}

TEST(ConsoleTest, AReleaseRunHasNoConsoleObject) {
    if (Application::isDebugBuild()) GTEST_SKIP() << "the debug build always keeps its console";
    TestHost host({.startScene = "Sandbox"});
    host.Step(2);
    EXPECT_EQ(Console(), nullptr);
    EXPECT_EQ(GameObject::Find("DConsole"), nullptr);
}

TEST(ConsoleTest, MessagesAreMarkedUpAndWarningsAndErrorsOpenThePanel) {
    DebugGuard guard;
    TestHost host({.startScene = "Sandbox", .debug = true});
    host.Step();
    DConsole* c = Console();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->_panel, nullptr);
    EXPECT_FALSE(c->_panel->activeSelf()) << "hidden at start";
    EXPECT_NE(c->console().find("DConsole Initialized!\n"), std::string::npos);
    EXPECT_NE(c->console().find("Config Initialized!\n"), std::string::npos);

    // Drops the start-up messages, so the text can be compared as a whole from here on.
    c->ClearConsole();
    Debug::ClearCaptured();
    DConsole::Log("plain");
    // {0} and {1} take the two arguments, doubled braces become single ones, and {2} has no
    // argument and stays as written.
    DConsole::LogFormat("level {0} of {1}, {{kept}}, {2} stays", 5, 100);
    EXPECT_EQ(c->console(), "plain\nlevel 5 of 100, {kept}, {2} stays\n");
    EXPECT_FALSE(c->_panel->activeSelf()) << "information does not open the panel";

    DConsole::LogWarning("careful");
    EXPECT_TRUE(c->_panel->activeSelf());
    DConsole::LogError("broken");
    EXPECT_EQ(c->console(),
              "plain\nlevel 5 of 100, {kept}, {2} stays\n<color=orange>careful</color>\n"
              "<color=#ff0000>broken</color>\n");
    EXPECT_EQ(c->_text->text, c->console()) << "a short log shows whole";
    const auto& log = Debug::Captured();
    // One entry for each of the four messages since the log was cleared. Entries 0 and 1 are the
    // plain ones, so the warning is 2 and the error 3.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2].type, LogType::Warning);
    EXPECT_EQ(log[3].type, LogType::Error);

    c->_buttonClearConsole->onClick.Invoke();
    EXPECT_EQ(c->console(), "");
}

TEST(ConsoleTest, ExceptionsShowInRedOnce) {
    DebugGuard guard;
    TestHost host({.startScene = "Sandbox", .debug = true});
    host.Step();
    DConsole* c = Console();
    ASSERT_NE(c, nullptr);
    c->ClearConsole();
    // One reported by the engine (a routine that threw) comes through the hook with its stack.
    Debug::LogException("routine failed: bad", "at Somewhere()");
    // The message and its stack share one colour tag, with a line end between them.
    EXPECT_EQ(c->console(), "<color=#ff0000>routine failed: bad\nat Somewhere()</color>\n");
    EXPECT_TRUE(c->_isShow);
    c->ClearConsole();
    DConsole::LogException(std::runtime_error("thrown"));
    // The exact comparison also catches a second copy, which would appear if the console's own
    // report returned through the engine's hook.
    EXPECT_EQ(c->console(), "<color=#ff0000>thrown</color>\n") << "the console's own exception does not come back";
}

TEST(ConsoleTest, ItsOwnKeyTogglesThePanelAndTheBackKeyLeavesItAlone) {
    DebugGuard guard;
    TestHost host({.startScene = "Sandbox", .debug = true});
    host.Step();
    DConsole* c = Console();
    ASSERT_NE(c, nullptr);
    for (bool shown : {true, false, true}) {
        host.Back();
        host.Step();
        EXPECT_EQ(c->_isShow, !shown) << "the back key is the game's";
        host.Key("F12");
        host.Step();
        EXPECT_EQ(c->_isShow, shown);
        EXPECT_EQ(c->_panel->activeSelf(), shown);
    }
}

TEST(ConsoleTest, TheSliderSetsTheSpeedOfGameTimeToOneDecimalAndNeverStopsIt) {
    DebugGuard guard;
    TestHost host({.startScene = "Sandbox", .debug = true});
    host.Step();
    DConsole* c = Console();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->_sliderTimeScale->value(), 1);
    EXPECT_EQ(c->_textTimeScale->text, "Time x1.0");
    const struct {
        float slider, speed;
    } cases[] = {{0.04f, 0.1f}, {0.05f, 0.1f}, {0.25f, 0.2f}, {0.35f, 0.4f}, {1.26f, 1.3f}, {0, 0.1f}, {2, 2}};
    for (auto [slider, speed] : cases) {
        c->_sliderTimeScale->SetValue(slider);
        EXPECT_FLOAT_EQ(Time::speed(), speed) << slider;
        EXPECT_EQ(Time::timeScale(), 1) << "the game's own scale is left as it is";
    }
    EXPECT_EQ(c->_textTimeScale->text, "Time x2.0");
    host.Step();
    EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f / 60);
    // Time stopped by the game (a pause card, the hint board) stays stopped whatever the slider says.
    Time::SetTimeScale(0);
    c->_sliderTimeScale->SetValue(1.5f);
    host.Step();
    EXPECT_EQ(Time::deltaTime(), 0);
}

// One tap on Clear Prefs only asks; "No" keeps the store, "Yes" erases it, and only it: what the question says
// stays (bought items, the settings) is still there.
TEST(ConsoleTest, ClearPrefsAsksFirstAndErasesTheStoreOnlyOnYes) {
    DebugGuard guard;
    TestHost host({.startScene = "Sandbox", .debug = true, .prefs = {{"totalStar", "40"}}});
    host.Step();
    DConsole* c = Console();
    ASSERT_NE(c, nullptr);
    GameSettings::Current().musicVolume = 0.3f;
    ASSERT_TRUE(GameSettings::SaveCurrent());
    ShopData bought;
    bought.PurchasedItems.push_back({"pen", 2});
    SaveFacility::Save("ShopData", bought.ToJson(), true, nullptr);
    for (const char* answer : {"No", "Yes"}) {
        SCOPED_TRACE(answer);
        c->_buttonClearPrefs->onClick.Invoke();
        host.Step();
        EXPECT_EQ(PlayerPrefs::GetInt("totalStar"), 40) << "nothing is erased before the answer";
        ASSERT_EQ(Alert::alertStack.size(), 1u);
        AlertVar* question = Alert::alertStack.back()->alertVar;
        EXPECT_EQ(question->textTitle->text, "Clear Prefs");
        EXPECT_NE(question->textDescription->text.find("bought items, My levels and other settings stay"),
                  std::string::npos);
        host.Step(40);  // the question slides in
        for (Button* b : question->buttonHolder->GetComponentsInChildren<Button>())
            if (b->GetComponentInChildren<Text>(true)->text == answer) b->onClick.Invoke();
        host.Step(30);  // and out, then the answer runs
        EXPECT_TRUE(Alert::alertStack.empty());
    }
    EXPECT_TRUE(PlayerPrefs::AllSorted().empty());
    GameSettings::Reload();
    EXPECT_FLOAT_EQ(GameSettings::Current().musicVolume, 0.3f);
    ShopData kept;
    ASSERT_TRUE(Shop::LoadRecord(kept));
    ASSERT_EQ(kept.PurchasedItems.size(), bought.PurchasedItems.size());
    EXPECT_EQ(kept.PurchasedItems.back().type, "pen");
    EXPECT_EQ(kept.PurchasedItems.back().index, 2);
}

// The slider's slow motion keeps drawing (which waits only for time the game itself stopped).
TEST(ConsoleTest, AStrokeDrawnAtHalfSpeedDrawsALine) {
    DebugGuard guard;
    TestHost host({.startScene = "MainGame", .debug = true, .prefs = {{"curLevel", "1"}}});
    host.Step();
    DConsole* c = Console();
    ASSERT_NE(c, nullptr);
    c->_sliderTimeScale->SetValue(0.5f);
    host.Stroke({{-2, -7}, {-1.5f, -7}, {-1, -7}});
    EXPECT_EQ(GameManager::Instance()->lineCreator->transform()->childCount(), 1u);
    EXPECT_EQ(GameManager::GameStatus, GameStatus::PLAYING);
    Time::SetSpeed(1);
}
