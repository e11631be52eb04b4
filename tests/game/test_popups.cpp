#include <gtest/gtest.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"
#include "state/Config.h"
#include "support/BlankScene.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"
#include "ui/PopupManager.h"
#include "ui/Popup_Default.h"
#include "ui/UiFactory.h"

namespace {
// A popup that notes its hooks and, at each close, what the resume check saw.
class NotingPopup : public Popup_Default {
public:
    using Popup_Default::Popup_Default;
    // Both count from the popup's creation and are not reset, so a popup closed in two rounds is
    // expected to read 1, then 2.
    int opened = 0, closed = 0;
    // Overwritten at each close, so it tells of the latest one only.
    bool allClosedAtClose = false;
    void OnOpen() override { ++opened; }
    void OnClose() override {
        ++closed;
        // Asked while this popup is still closing. The manager must already leave it out by now,
        // or the last pausing popup could never see true here.
        allClosedAtClose = PopupManager::Instance()->CheckIfAllPopupClosed();
    }
};

// Frames of 1/60 s that cover a 0.2 s slide.
constexpr int kPopupSlide = 14;

// A scene with listed popups under one canvas and a manager set up by `configure`; the manager wakes
// after `before` has run, so an alert made there watches the back key ahead of it.
struct PopupScene {
    BlankScene s;
    PopupManager* pm = nullptr;

    // Builds a half transparent backdrop on the root and a 600 by 400 box inside it, which is the
    // part that slides. Call it before Manager, because the manager's list is filled just once.
    NotingPopup* Add(PopupID id, bool backCloses = false, bool pauses = true) {
        GameObject* root = UiFactory::MakeObject(s.canvas, PopupIDName(id));
        UiFactory::Fill(root);
        root->AddComponent<UIImage>()->SetColor(Color{0, 0, 0, 0.5f});
        auto* p = root->AddComponent<NotingPopup>(id);
        p->_onBackPressClose = backCloses;
        p->_setGamePause = pauses;
        p->_popupContainer =
            UiFactory::MakeImage(root->transform(), "Box", "", UiFactory::Center, {0, 0}, {600, 400})->gameObject();
        return p;
    }
    void Manager(const std::function<void(PopupManager*)>& configure) {
        GameObject* g = GameObject::Create("PopupManager");
        // The object is inactive while the component is added, which holds back its waking until
        // the list and the settings are in place.
        g->SetActive(false);
        pm = g->AddComponent<PopupManager>();
        for (auto* p : s.canvas->gameObject()->GetComponentsInChildren<Popup>(true)) pm->_popups.push_back(p);
        configure(pm);
        g->SetActive(true);
        s.host.Step();
    }
    int open() const { return (int)pm->_openStack.size(); }
};

// Looks through the whole stack and not just at its top, so the question is found beneath another
// alert too.
bool QuitAlertShown() {
    for (Alert* a : Alert::alertStack)
        if (a->alertVar->textTitle->text == PopupManager::kQuitTitle) return true;
    return false;
}
}  // namespace

TEST(PopupManagerTest, TheBackKeyClosesTheTopPopupOrRunsTheScenesBackAction) {
    enum Outcome { Nothing, TopClosed, PopupOpened, SceneLoaded, QuitAsked, AlertClosedOnly };
    struct Case {
        const char* what;
        int openPopup;  // -1 none open, 0 open with back closing off, 1 open with back closing on
        bool alert;     // an alert stands when the key goes down
        PopupID openOnBack;
        std::string sceneOnBack;
        bool quitOnBack;
        Outcome want;
    };
    const Case cases[] = {
        {"a top popup that back may not close", 0, false, PopupID::GamePause, "Menu", true, Nothing},
        {"a top popup that back closes", 1, false, PopupID::None, "Menu", true, TopClosed},
        {"nothing configured", -1, false, PopupID::None, "", false, Nothing},
        {"a popup to open", -1, false, PopupID::Settings, "Menu", true, PopupOpened},
        {"a scene to load", -1, false, PopupID::None, "Menu", true, SceneLoaded},
        {"a blank scene name, then the quit question", -1, false, PopupID::None, "  ", true, QuitAsked},
        {"an alert shown: it takes the key and no question comes", -1, true, PopupID::None, "", true, AlertClosedOnly},
        {"an alert over a popup that back closes: the alert alone closes", 1, true, PopupID::None, "", true,
         AlertClosedOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupScene ps;
        NotingPopup* pause = ps.Add(PopupID::GamePause, c.openPopup == 1);
        NotingPopup* settings = ps.Add(PopupID::Settings);
        // The alert watches the key before the manager does, so it has closed when the manager looks.
        if (c.alert) Alert::Show("Note", "", 0, nullptr, {{"OK", nullptr}}, AlertDirection::Left);
        ps.Manager([&](PopupManager* pm) {
            pm->_onBackPressOpenPopup = c.openOnBack;
            pm->_onBackPressSceneChange = c.sceneOnBack;
            pm->_onBackPressQuitGame = c.quitOnBack;
        });
        if (c.openPopup >= 0) ps.pm->PopupOpen(pause);
        ps.s.host.Step(kPopupSlide);

        ps.s.host.Back();
        ps.s.host.Step(2);
        if (c.want == SceneLoaded) {  // the popups went with the old scene
            EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
            continue;
        }
        bool popupStays = c.openPopup >= 0 && c.want != TopClosed;
        EXPECT_EQ(ps.open(), popupStays || c.want == PopupOpened ? 1 : 0);
        EXPECT_EQ(pause->closed, c.want == TopClosed ? 1 : 0);
        EXPECT_EQ(settings->opened, c.want == PopupOpened ? 1 : 0);
        EXPECT_EQ(SceneManager::activeSceneName(), "Blank");
        EXPECT_EQ(QuitAlertShown(), c.want == QuitAsked);
        if (c.want == AlertClosedOnly) {
            EXPECT_TRUE(Alert::alertStack.empty());
        }
    }
}

TEST(PopupManagerTest, TheQuitQuestionQuitsOnYesAndStaysOnNoOrBack) {
    for (const char* answer : {"Yes", "No", "back"}) {
        SCOPED_TRACE(answer);
        PopupScene ps;
        ps.Manager([](PopupManager* pm) { pm->_onBackPressQuitGame = true; });
        ps.s.host.Back();
        // Forty frames are two thirds of a second, which gives the question time to come in before
        // it is answered.
        ps.s.host.Step(40);
        ASSERT_TRUE(QuitAlertShown());
        Alert* quit = Alert::alertStack.back();
        auto buttons = quit->alertVar->buttonHolder->GetComponentsInChildren<Button>();
        ASSERT_EQ(buttons.size(), 2u);
        // The tap below relies on this order: 'Y' picks index 0 and 'N' picks index 1.
        EXPECT_EQ(buttons[0]->GetComponentInChildren<Text>()->text, "Yes");
        if (std::string(answer) == "back")
            ps.s.host.Back();
        else
            ps.s.host.Tap(UISystem::ScreenPointOf(buttons[answer[0] == 'Y' ? 0 : 1]->GetComponent<RectTransform>()));
        ps.s.host.Step(25);
        EXPECT_FALSE(QuitAlertShown());
        EXPECT_EQ(Application::quitRequested(), answer[0] == 'Y');
        // The quit request is static, so it is cleared to keep the answer Yes from showing up in
        // the round for No.
        Application::ClearQuit();
    }
}

TEST(PopupManagerTest, ClosingTakesTheTopEntryAndOnlyTheLastPausingPopupResumes) {
    PopupScene ps;
    NotingPopup* a = ps.Add(PopupID::GamePause);
    NotingPopup* b = ps.Add(PopupID::Settings);
    NotingPopup* quiet = ps.Add(PopupID::NoInternet, false, false);
    ps.Manager([](PopupManager*) {});

    // With both open, closing b leaves a behind and the check says false; closing a then leaves no
    // pausing popup and it says true.
    ps.pm->PopupOpen(a);
    ps.pm->PopupOpen(b);
    ps.pm->PopupClose(b);
    EXPECT_EQ(b->closed, 1);
    EXPECT_FALSE(b->allClosedAtClose) << "the other pausing popup is still open";
    ps.pm->PopupClose(PopupID::GamePause);
    EXPECT_TRUE(a->allClosedAtClose);
    // quiet lies beneath a, so the stack is not empty when a closes. The check has to ask which
    // popups pause, not how many are open.
    ps.pm->PopupOpen(quiet);
    ps.pm->PopupOpen(a);
    ps.pm->PopupClose(a);
    EXPECT_TRUE(a->allClosedAtClose) << "a popup that does not pause does not hold the game";
    ps.pm->PopupClose(quiet);
    ASSERT_EQ(ps.open(), 0);

    // Closing a popup that is not on top still takes the top entry.
    ps.pm->PopupOpen(a);
    ps.pm->PopupOpen(b);
    ps.pm->PopupClose(a);
    ASSERT_EQ(ps.open(), 1);
    // The entry removed was b, which lay above, so a remains although it was the one asked to
    // close.
    EXPECT_EQ(ps.pm->_openStack.at(0).get(), a);
}

TEST(PopupManagerTest, ADelayedOpeningWaitsOneFrameAndAnUnknownIdentifierWarns) {
    PopupScene ps;
    NotingPopup* shop = ps.Add(PopupID::Shop);
    ps.Manager([](PopupManager*) {});
    ps.pm->PopupOpen(PopupID::Shop, true);
    EXPECT_EQ(shop->opened, 0);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    ps.s.host.Step();
    EXPECT_EQ(shop->opened, 1);
    EXPECT_EQ(ps.open(), 1);

    // Debug is on just around this call; the flag is static and would otherwise stay set for later
    // tests.
    Config::isDebug = true;
    ps.pm->PopupOpen(PopupID::WatchVideo, false);
    Config::isDebug = false;
    EXPECT_TRUE(ps.s.host.LogContains("Popup not found! Popup: WatchVideo"));
    EXPECT_EQ(ps.pm->GetPopup(PopupID::WatchVideo), nullptr);
    // Still the shop alone: the failed lookup put nothing on the stack.
    EXPECT_EQ(ps.open(), 1);
}

TEST(PopupTest, APopupEntersFromItsOpeningSideLeavesToItsClosingSideAndWaitsHiddenAgain) {
    PopupScene ps;
    NotingPopup* p = ps.Add(PopupID::Settings);
    ps.Manager([](PopupManager*) {});
    RectTransform* box = p->slidingView();
    ASSERT_EQ(box, p->_popupContainer->GetComponent<RectTransform>()) << "the backdrop stays, the box slides";
    float w = p->GetComponent<RectTransform>()->rect().width;
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(box->anchoredPosition().x, -w);

    ps.pm->PopupOpen(p);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    ps.s.host.Step(kPopupSlide);
    EXPECT_FLOAT_EQ(box->anchoredPosition().x, 0);

    ps.pm->PopupClose(p);
    EXPECT_EQ(p->closed, 1) << "the hooks do not wait for the slide";
    ps.s.host.Step(6);
    EXPECT_GT(box->anchoredPosition().x, 0) << "it leaves to the right";
    EXPECT_TRUE(p->gameObject()->activeSelf());
    ps.s.host.Step(kPopupSlide);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(box->anchoredPosition().x, -w) << "set back on the left, ready for the next opening";
}

TEST(PopupTest, ADelayWaitsShownAtTheSideAndWithoutSlidesThePopupShowsInPlace) {
    PopupScene ps;
    NotingPopup* late = ps.Add(PopupID::Settings);
    late->_animationSettings.openDelay = 0.5f;
    NotingPopup* still = ps.Add(PopupID::NoInternet);
    still->_animationSettings.enable = false;
    ps.Manager([](PopupManager*) {});

    ps.pm->PopupOpen(late);
    // These 27 frames are 0.45 s, just short of the 0.5 s delay. The next 20 bring the total to
    // about 0.78 s, past the delay and the 0.2 s slide together.
    ps.s.host.Step(27);
    EXPECT_TRUE(late->gameObject()->activeSelf());
    EXPECT_LT(late->slidingView()->anchoredPosition().x, -100) << "still waiting at its side";
    ps.s.host.Step(20);
    EXPECT_FLOAT_EQ(late->slidingView()->anchoredPosition().x, 0);

    // No frame is stepped from here on: without slides, opening and closing take full effect
    // inside the call.
    ps.pm->PopupOpen(still);
    EXPECT_TRUE(still->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(still->slidingView()->anchoredPosition().x, 0);
    ps.pm->PopupClose(still);
    EXPECT_FALSE(still->gameObject()->activeSelf());
    EXPECT_EQ(still->closed, 1);
}

TEST(PopupTest, CloseButtonsAreBoundAfreshAtEachOpening) {
    PopupScene ps;
    NotingPopup* p = ps.Add(PopupID::GamePause);
    Button* close = UiFactory::MakeButton(p->_popupContainer->transform(), "Close", "btn_home", UiFactory::Center,
                                          {0, 0}, {150, 150}, [] {});
    p->_buttonClose = {close, nullptr};
    ps.Manager([](PopupManager*) {});
    for (int round = 1; round <= 2; ++round) {
        ps.pm->PopupOpen(p);
        EXPECT_EQ(close->onClick.listenerCount(), 1);
        ps.s.host.Step(kPopupSlide);
        ps.s.host.Tap(UISystem::ScreenPointOf(close->GetComponent<RectTransform>()));
        EXPECT_EQ(p->closed, round);
        EXPECT_EQ(ps.open(), 0);
        ps.s.host.Step(kPopupSlide);
    }
}
