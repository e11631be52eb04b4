#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controllers/MenuManager.h"
#include "platform/ads/sim/AdOverlay.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "scenes/GameScenes.h"
#include "state/Config.h"
#include "support/BlankScene.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"
#include "ui/PopupManager.h"
#include "ui/Toast.h"
#include "ui/UiFactory.h"
#include "ui/UiResources.h"

namespace {
// Frames of 1/60 s that cover the slide-in (0.5 s) and the slide-out (0.3 s).
constexpr int kSlideIn = 32, kSlideOut = 20;

// Searches beneath the holder alone and follows the order of its children, so index 0 is the
// button given first.
std::vector<Button*> Buttons(Alert* a) { return a->alertVar->buttonHolder->GetComponentsInChildren<Button>(); }
std::string Label(Button* b) { return b->GetComponentInChildren<Text>()->text; }
// The point is where the button stands at the time of the call. While the box is still sliding it
// is soon out of date, so take it after the slide-in.
Vector2 Centre(Button* b) { return UISystem::ScreenPointOf(b->GetComponent<RectTransform>()); }
}  // namespace

// Every question the game asks keeps its title on the band between the box's corner drops.
TEST(AlertTest, EveryTitleTheGameShowsFitsBetweenTheBandsDrops) {
    // The two constants are wrapped in std::string because a braced list in a range-for needs
    // elements of one type.
    for (const std::string& title :
         {std::string(PopupManager::kQuitTitle), std::string(MenuManager::kEraseTitle), Config::rateAlertTitle}) {
        SCOPED_TRACE(title);
        BlankScene s;
        Alert* a = Alert::Show(title, "", 0, nullptr, {{"OK", nullptr}}, AlertDirection::Left);
        s.host.Step();
        EXPECT_LE(a->alertVar->textTitle->PreferredSize().x, UiResources::kAlertTitleRoom);
    }
}

// A message keeps its lines inside its box: a long one steps its glyphs down, a short one keeps the box's size.
TEST(AlertTest, AMessageKeepsItsLinesInsideItsBox) {
    struct Case {
        std::string text;
        bool smaller;
    } cases[] = {
        {PopupManager::kQuitDescription, false},
        {"Erase the player store? Progress and the sound switches go; bought items, My levels and other settings "
         "stay.",
         true},
    };
    int full = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BlankScene s;
        Alert* a = Alert::Show("Question", c.text, 0, nullptr, {{"OK", nullptr}}, AlertDirection::Left);
        s.host.Step();
        Text* t = a->alertVar->textDescription.get();
        if (!full) full = t->fontSize;
        EXPECT_LE(t->PreferredSize().y, t->rectTransform()->rect().height);
        EXPECT_EQ(t->fontSize < full, c.smaller);
    }
}

TEST(AlertTest, TheBackKeyPressesTheButtonAtItsIndexAndTheCallbackHearsOpenAndClose) {
    struct Case {
        std::vector<std::string> labels;
        int backIndex;
        std::string ran;
    };
    const Case cases[] = {
        {{"Cancel"}, 1, ""},  // the index names no button: the key only closes the alert
        {{"Yes", "No"}, 1, "No"},
        {{"Yes", "No"}, 0, "Yes"},
    };
    // The back index counts from 0, so with two buttons 1 means "No". With one button only 0 names
    // a button, and 1 falls outside without being an error.
    for (const Case& c : cases) {
        BlankScene s;
        std::string ran;
        std::vector<bool> heard;
        std::vector<Alert::ButtonPair> pairs;
        for (const std::string& l : c.labels) pairs.push_back({l, [&ran, l] { ran += l; }});
        // A button may come without an action; pressing it then simply closes the alert.
        if (c.labels.size() == 1) pairs[0].second = nullptr;
        Alert* a = Alert::Show(
            "Title", "Text", c.backIndex, [&](bool f) { heard.push_back(f); }, pairs, AlertDirection::Left);
        // No frame has been stepped yet, so the callback must hear true from within Show itself.
        EXPECT_EQ(heard, std::vector<bool>{true});
        EXPECT_TRUE(Alert::isAlertShown);
        s.host.Step(kSlideIn);

        s.host.Back();
        s.host.Step();
        EXPECT_FALSE(Alert::isAlertShown) << "the alert leaves the stack when the key goes down";
        EXPECT_EQ(ran, "") << "the action runs once the box has slid out";
        // The box is still sliding out here. If this press were accepted, "again" would appear in
        // ran and the comparison below would fail.
        a->OnButtonClick([&ran] { ran += "again"; });  // a closing alert ignores further presses
        s.host.Step(kSlideOut);
        EXPECT_EQ(ran, c.ran) << c.labels.size() << " buttons, back index " << c.backIndex;
        EXPECT_EQ(heard, (std::vector<bool>{true, false}));
        EXPECT_EQ(s.host.Find("Alert"), nullptr) << "the view is destroyed";
    }
}

TEST(AlertTest, ASecondButtonIsACopyOfTheFirstAndAThirdIsRefused) {
    BlankScene s;
    // The flag is global, so it is on only around Show and goes back off before the checks.
    Config::isDebug = true;
    std::string ran;
    Alert* a = Alert::Show("Title", "Text", 0, nullptr,
                           {{"One", [&] { ran += "1"; }}, {"Two", [&] { ran += "2"; }}, {"Three", [&] { ran += "3"; }}},
                           AlertDirection::Top);
    Config::isDebug = false;
    auto buttons = Buttons(a);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(Label(buttons[0]), "One");
    EXPECT_EQ(Label(buttons[1]), "Two");
    EXPECT_EQ(buttons[1]->transform()->GetSiblingIndex(), 1) << "the copy goes at the end of the holder";
    EXPECT_GT(Centre(buttons[1]).x, Centre(buttons[0]).x + 100) << "the holder lines them up side by side";
    int warnings = 0;
    // Each comparison adds 0 or 1, so this counts the captured messages with exactly this text.
    for (auto& e : Debug::Captured()) warnings += e.message == "Only Two buttons can be added in a Alert!";
    EXPECT_EQ(warnings, 1);

    s.host.Step(kSlideIn);
    s.host.Tap(Centre(buttons[1]));
    s.host.Step(kSlideOut);
    EXPECT_EQ(ran, "2") << "each button has its own action";
}

TEST(AlertTest, TwoAlertsCloseOnePerBackPressNewestFirst) {
    BlankScene s;
    std::string ran;
    Alert::Show("Older", "", 0, nullptr, {{"A", [&] { ran += "older"; }}}, AlertDirection::Left);
    // Both alerts are open together, and the newest sits at the back of the stack. A back press
    // reaches that one alone, so the older alert's action must wait for a second press.
    Alert* newer = Alert::Show("Newer", "", 0, nullptr, {{"B", [&] { ran += "newer"; }}}, AlertDirection::Right);
    EXPECT_EQ(Alert::alertStack.back(), newer);
    s.host.Step(kSlideIn);

    s.host.Back();
    // The two extra frames leave room for the action and the stack to settle before they are read.
    s.host.Step(kSlideOut + 2);
    EXPECT_EQ(ran, "newer");
    ASSERT_EQ(Alert::alertStack.size(), 1u);
    EXPECT_TRUE(Alert::isAlertShown);

    s.host.Back();
    s.host.Step(kSlideOut + 2);
    EXPECT_EQ(ran, "newerolder");
    EXPECT_TRUE(Alert::alertStack.empty());
    EXPECT_FALSE(Alert::isAlertShown);
}

TEST(AlertTest, TheBoxSlidesInFromItsSideAndOutToTheOther) {
    BlankScene s;
    Alert* a = Alert::Show("Title", "Text", 0, nullptr, {{"OK", nullptr}}, AlertDirection::Left);
    RectTransform* box = a->alertVar->alertBox;
    float w = a->alertVar->alertWidth;
    EXPECT_EQ(w, box->rect().width);
    EXPECT_FLOAT_EQ(box->anchoredPosition().x, -w);
    s.host.Step(kSlideIn);
    EXPECT_FLOAT_EQ(box->anchoredPosition().x, 0);
    s.host.Back();
    // Ten frames are a little over half of the 0.3 s slide-out (18 frames), so the box is still on
    // its way. A positive x means that it carries on to the right after entering from -w, and y
    // staying at 0 keeps the path level.
    s.host.Step(10);
    EXPECT_GT(box->anchoredPosition().x, w * 0.2f) << "it leaves towards the right";
    EXPECT_FLOAT_EQ(box->anchoredPosition().y, 0);
}

TEST(AlertTest, AnAlertWhoseSceneEndsLeavesNoAlertShown) {
    BlankScene s;
    Alert::Show("Title", "Text", 0, nullptr, {{"OK", nullptr}}, AlertDirection::Down);
    EXPECT_TRUE(Alert::isAlertShown);
    // Neither a button nor the back key closes this alert. Its view goes with the scene while the
    // static stack stays, so the alert has to take itself off or a dead pointer would remain
    // there.
    SceneManager::LoadScene("Blank");
    s.host.Step();
    EXPECT_TRUE(Alert::alertStack.empty());
    EXPECT_FALSE(Alert::isAlertShown);
}

TEST(ToastTest, AToastSlidesToItsPlaceAndLivesItsDuration) {
    BlankScene s;
    Toast::ShowMessage("Progress erased", Toast::Position::top, 3);
    GameObject* toast = s.host.Find("Message");
    ASSERT_NE(toast, nullptr);
    // The box that slides is the first child of the toast's root; the root itself is not the part
    // measured.
    auto* box = toast->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(toast->GetComponentInChildren<Text>()->text, "Progress erased");
    s.host.Step(31);
    EXPECT_FLOAT_EQ(box->anchoredPosition().y, Toast::kShownY);
    // The 3 s duration is 180 frames. After 31 + 145 = 176 the toast must still exist, and after 6
    // more, at 182, it must be gone.
    s.host.Step(3 * 60 - 35);
    EXPECT_NE(s.host.Find("Message"), nullptr);
    s.host.Step(6);
    EXPECT_EQ(s.host.Find("Message"), nullptr);
}

// A toast's message stays on its plate: three lines step the glyphs down, one keeps the plate's size.
TEST(ToastTest, AMessageStaysOnItsPlate) {
    int full = 0;
    for (const char* message : {"Saved", "The level code is on the clipboard: paste it in a message"}) {
        SCOPED_TRACE(message);
        BlankScene s;
        Toast::ShowMessage(message, Toast::Position::top, 2);
        s.host.Step();
        Text* t = s.host.Find("Message")->GetComponentInChildren<Text>();
        if (!full) full = t->fontSize;
        EXPECT_LE(t->PreferredSize().y, t->rectTransform()->rect().height);
        EXPECT_EQ(t->fontSize < full, std::string(message) != "Saved");
    }
}

TEST(ToastTest, ASecondToastTakesThePlaceOfTheFirst) {
    BlankScene s;
    Toast::ShowMessage("Copied", Toast::Position::top, 3);
    s.host.Step(10);
    Ref<GameObject> first = s.host.Find("Message");
    ASSERT_TRUE(first);
    Toast::ShowMessage("Not enough stars", Toast::Position::top, 3);
    s.host.Step();
    EXPECT_FALSE(first) << "the first toast gave way at once";
    ASSERT_NE(s.host.Find("Message"), nullptr);
    EXPECT_EQ(s.host.Find("Message")->GetComponentInChildren<Text>()->text, "Not enough stars");
}

// A toast at the banner's edge rests clear of the banner (a locked shop item's two-line note was half under it);
// one at the other edge rests where it always does.
TEST(ToastTest, AToastRestsClearOfABannerAtItsEdge) {
    const struct {
        Toast::Position position;
        bool bannerTop;
        float clearance;  // canvas units between the screen edge and the box's near side
    } cases[] = {{Toast::Position::bottom, false, UiFactory::kBannerBand},
                 {Toast::Position::top, true, UiFactory::kBannerBand},
                 {Toast::Position::top, false, 0},
                 {Toast::Position::bottom, true, 0}};
    for (auto [position, bannerTop, clearance] : cases) {
        SCOPED_TRACE(std::string(position == Toast::Position::top ? "top" : "bottom") + " toast, banner at the " +
                     (bannerTop ? "top" : "bottom"));
        BlankScene s;
        AdOverlay::ShowBanner("test", bannerTop);
        Toast::ShowMessage("Opens when you reach level 10", position, 3);
        s.host.Step(kSlideIn);
        auto* box = s.host.Find("Message")->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>();
        float nearSide = std::abs(box->anchoredPosition().y) - box->sizeDelta.y / 2;
        EXPECT_GE(nearSide, clearance);
        EXPECT_FLOAT_EQ(std::abs(box->anchoredPosition().y), -Toast::kShownY + clearance);
        AdOverlay::HideBanner("test");
    }
}

// A mail draft that sharing offers, or the folder of a shared level, that the desktop cannot open says nothing: the
// text is on the clipboard and the toast that says so stays readable. Any other address that fails is told.
TEST(ToastTest, OnlyAPageThatCannotBeOpenedIsTold) {
    const struct {
        const char* url;
        bool told;
    } cases[] = {{"https://store.example/details?id=x", true},
                 {"mailto:?subject=Hey&body=Hey", false},
                 {"/home/p/.local/share/brimly/files/shared", false}};
    for (auto [url, told] : cases) {
        SCOPED_TRACE(url);
        BlankScene s;
        GameScenes::TellAddressFailed(url);
        EXPECT_EQ(s.host.Find("Message") != nullptr, told);
    }
}

TEST(ToastTest, APageThatCannotBeOpenedIsToldInAToast) {
    BlankScene s;
    // Goes through the opener rather than the handler, so the link between the two is covered as
    // well. The toast must exist as soon as the call returns, since no frame is stepped.
    AddressOpener::Open("");
    GameObject* toast = s.host.Find("Message");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponentInChildren<Text>()->text, GameScenes::kAddressFailedMessage);
}
