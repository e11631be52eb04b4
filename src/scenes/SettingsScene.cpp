// The settings screen: the way home, then one row a setting (music and effects, each a switch and a volume;
// fullscreen; the window size; calmer motion), and erasing all progress apart at the foot.
#include "audio/SoundSettings.h"
#include "controllers/SettingsManager.h"
#include "gameplay/Prefabs.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "screen/FullScreen.h"
#include "ui/PopupManager.h"
#include "ui/UiFactory.h"

namespace {
using namespace UiFactory;
using UiFactory::kInk;
constexpr Color kSettingsCard{1, 1, 1, 0.72f};
constexpr Color kTrack{0.14f, 0.2f, 0.29f, 0.25f}, kFill{0.16f, 0.66f, 0.94f, 1};
// kSettingsLeft is the margin of the rows on both sides: the labels begin there, and the switches end there.
constexpr float kSettingsLeft = 110, kSettingsRowHeight = 150, kFirstRow = 430;
constexpr Vector2 kSwitch{130, 130}, kToggle{340, 110};
// The volume track leaves room for its handle at both ends inside the card.
constexpr float kTrackWidth = 760;

float RowY(float row) { return -(kFirstRow + row * kSettingsRowHeight); }

void Label(Transform* c, const std::string& text, float row) {
    MakeText(c, text + " Label", text, 58, kInk, TopLeft, {kSettingsLeft + 300, RowY(row)}, {600, 110},
             TextAnchor::MiddleLeft)
        ->raycastTarget = false;
}

// A volume: a track the width of the row, its fill up to the value and a round handle.
Slider* Volume(Transform* c, const std::string& name, float row) {
    return MakeSlider(c, name, Top, {0, RowY(row)}, {kTrackWidth, 40},
                      {"pill", "pill", "droplet", kTrack, kFill, kFill, {96, 96}});
}

// A switch that reads "On" or "Off" at the right of its row; the label is returned for the controller.
Text* Toggle(Transform* c, const std::string& name, float row, std::function<void()> click) {
    Button* b = MakeLabelButton(c, name, "", TopRight, {-kSettingsLeft - kToggle.x / 2, RowY(row)}, kToggle, click);
    return b->GetComponentInChildren<Text>();
}
}  // namespace

void GameScenes::BuildSettings() {
    MakeConfig();
    MakeMainCamera("Main Camera", kSkyBackdrop);
    Prefabs::MakeSprite("Background", "bg_menu", nullptr, {0, 0, 0}, 1, Prefabs::BackgroundOrder)
        ->gameObject()
        ->AddComponent<FullScreen>();

    GameObject* managerObj = GameObject::Create("SettingsManager");
    managerObj->SetActive(false);
    auto* m = managerObj->AddComponent<SettingsManager>();

    GameObject* canvas = MakeCanvas("Canvas", 0);
    Transform* c = canvas->transform();
    MakeImage(c, "Card", "panel", Top, {0, RowY(4)}, {980, 9.8f * kSettingsRowHeight}, kSettingsCard)->raycastTarget =
        false;
    MakeButton(c, "HomeButton", "btn_home", TopLeft, {110, -125}, {150, 150}, [m] { m->HomeClick(); });
    MakeText(c, "Title", "Settings", 96, kInk, Top, {0, -125}, {700, 140})->raycastTarget = false;

    // The sound switches are the menu's own, so the two screens always agree.
    Label(c, "Music", 0);
    m->musicVolume = Volume(c, "MusicVolume", 0.85f);
    Label(c, "Effects", 2);
    m->effectsVolume = Volume(c, "EffectsVolume", 2.85f);
    BuildSoundSwitches(c, TopRight, {-kSettingsLeft - kSwitch.x / 2, RowY(0)},
                       {-kSettingsLeft - kSwitch.x / 2, RowY(2)}, kSwitch);
    m->musicVolume->onValueChanged.AddListener([m](float v) { m->MusicVolumeChanged(v); });
    m->effectsVolume->onValueChanged.AddListener([m](float v) { m->EffectsVolumeChanged(v); });

    Label(c, "Fullscreen", 4);
    m->fullscreenLabel = Toggle(c, "FullscreenButton", 4, [m] { m->FullscreenClick(); });
    Label(c, "Window", 5);
    m->windowLabel = Toggle(c, "WindowButton", 5, [m] { m->WindowClick(); });
    Label(c, "Reduce motion", 6);
    m->motionLabel = Toggle(c, "MotionButton", 6, [m] { m->MotionClick(); });

    // Erasing is set apart and red: it asks first, and cannot be undone.
    Button* erase = MakeLabelButton(c, "EraseButton", "Erase all progress", Top, {0, RowY(7.8f)}, {700, 130},
                                    [m] { m->EraseClick(); });
    erase->GetComponent<UIImage>()->sprite = Sprite::Load("btn_wide_red");
    managerObj->SetActive(true);

    auto* popups = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    popups->_onBackPressSceneChange = "Menu";
}
