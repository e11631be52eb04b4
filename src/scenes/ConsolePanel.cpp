#include "scenes/ConsolePanel.h"

#include "debug/DConsole.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "ui/Alert.h"
#include "ui/AlertVar.h"
#include "ui/UiFactory.h"

namespace {
// Above the scene-change covers, so the log stays readable while a cover is on screen.
constexpr int kSortingOrder = 1100;
// Canvas units at the 1080 × 1920 reference screen.
constexpr float kPanelHeight = 1150, kStripHeight = 150;
constexpr int kFontSize = 26;
constexpr const char* kClearPrefsTitle = "Clear Prefs";
// Only the store's keys go: the shop's record, the player's own levels and the settings file are kept.
constexpr const char* kClearPrefsQuestion =
    "Erase the player store? Progress and the sound switches go; bought items, My levels and other settings stay.";
constexpr Color kPanelColor{0.05f, 0.07f, 0.1f, 0.78f};
constexpr Color kTrackColor{0.35f, 0.38f, 0.42f, 1}, kFillColor{0.3f, 0.75f, 0.95f, 1};

Slider* TimeScaleSlider(Transform* parent) {
    using namespace UiFactory;
    Slider* s = MakeSlider(parent, "SliderTimeScale", BottomRight, {-250, 60}, {420, 36},
                           {"", "", "", kTrackColor, kFillColor, Color::white(), {44, 72}});
    s->minValue = DConsole::kMinTimeScale;
    s->maxValue = DConsole::kMaxTimeScale;
    return s;
}
}  // namespace

GameObject* ConsolePanel::Build() {
    using namespace UiFactory;
    GameObject* root = MakeCanvas("DConsole", kSortingOrder);
    root->SetActive(false);
    auto* console = root->AddComponent<DConsole>();

    UIImage* panel =
        MakeImage(root->transform(), "Panel", "", Top, {0, -kPanelHeight / 2}, {1080, kPanelHeight}, kPanelColor);
    // The log lets touches through to the game; only the strip's controls take them.
    panel->raycastTarget = false;
    GameObject* p = panel->gameObject();
    p->AddComponent<RectMask2D>();  // long wrapped lines stay inside the panel
    p->SetActive(false);
    Transform* pt = p->transform();
    console->_panel = p;
    console->_text = MakeText(pt, "Log", "", kFontSize, Color::white(), Top, {0, -(kPanelHeight - kStripHeight) / 2},
                              {1040, kPanelHeight - kStripHeight - 20}, TextAnchor::LowerLeft);
    console->_buttonClearConsole =
        MakeLabelButton(pt, "ButtonClearConsole", "Clear", BottomLeft, {140, 75}, {240, 110}, nullptr);
    console->_buttonClearPrefs =
        MakeLabelButton(pt, "ButtonClearPrefs", "Clear Prefs", BottomLeft, {430, 75}, {300, 110}, nullptr);
    console->_sliderTimeScale = TimeScaleSlider(pt);
    console->_textTimeScale =
        MakeText(pt, "TextTimeScale", "", 30, Color::white(), BottomRight, {-250, 115}, {420, 44});
    console->askClearPrefs = [](std::function<void()> erase) {
        Alert* a = Alert::Show(kClearPrefsTitle, kClearPrefsQuestion, 1, nullptr, {{"Yes", erase}, {"No", nullptr}},
                               AlertDirection::Left);
        // Over the console, whose panel would otherwise cover the question's buttons.
        if (a && a->alertVar)
            if (auto* canvas = a->alertVar->gameObject()->GetComponent<Canvas>())
                canvas->sortingOrder = kSortingOrder + 1;
    };
    root->SetActive(true);
    return root;
}
