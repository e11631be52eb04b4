// The play scene's pause popup: a card over the dimmed level with resume, restart, home and the two switches.
// The card slides in from the left and out to the right; the dim stays.
#include <functional>

#include "audio/SoundSettings.h"
#include "gameplay/Popup_Pause.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "ui/UiFactory.h"

namespace {
using UiFactory::kDim;
using UiFactory::kInk;
constexpr Vector2 kPauseCard{800, 930};
constexpr Vector2 kRoundButton{150, 150};
constexpr float kRowY = -170, kPauseRowGap = 176;
}  // namespace

Popup_Pause* GameScenes::BuildPausePopup(Transform* canvas) {
    using namespace UiFactory;
    GameObject* root = MakeObject(canvas, "PausePopup");
    Fill(root);
    auto* dim = root->AddComponent<UIImage>();
    dim->SetColor(kDim);
    dim->blocksWorldInput = true;
    auto* pause = root->AddComponent<Popup_Pause>();
    pause->_onBackPressClose = true;

    UIImage* card = MakeImage(root->transform(), "Card", "popup_frame", Center, {0, 0}, kPauseCard);
    pause->_popupContainer = card->gameObject();
    Transform* c = card->transform();
    Text* head = MakeText(c, "Heading", "PAUSED", 70, Color::white(), Top, {0, -77}, {560, 110});
    head->shadowColor = Color{0.09f, 0.36f, 0.52f, 0.7f};
    head->shadowOffset = {4, -5};

    Button* resume = MakeLabelButton(c, "PauseResumeButton", "Resume", Center, {0, 130}, {540, 160}, nullptr);
    Button* close = MakeButton(c, "PauseCloseButton", "btn_close", TopRight, {-14, -96}, {120, 120}, nullptr);
    pause->_buttonClose = {resume, close};

    // The music switch is the menu's kind: it flips the sound manager's music and keeps the choice.
    auto* music = card->gameObject()->AddComponent<SoundSettings>();
    music->musicOn = Sprite::Load("btn_music_on");
    music->musicOff = Sprite::Load("btn_music_off");
    pause->audioOn = Sprite::Load("btn_sound_on");
    pause->audioOff = Sprite::Load("btn_sound_off");
    struct Entry {
        const char* name;
        const char* art;
        const char* label;
        std::function<void()> action;
    };
    const Entry row[] = {{"PauseRestartButton", "btn_replay", "Restart", [pause] { pause->RestartClick(); }},
                         {"PauseHomeButton", "btn_home", "Home", [pause] { pause->HomeClick(); }},
                         {"PauseAudioButton", "btn_sound_on", "Sound", [pause] { pause->AudioClick(); }},
                         {"PauseMusicButton", "btn_music_on", "Music", [music] { music->MusicClick(); }}};
    float x = -1.5f * kPauseRowGap;
    Button* made[4] = {};
    int n = 0;
    for (const Entry& e : row) {
        made[n++] = MakeButton(c, e.name, e.art, Center, {x, kRowY}, kRoundButton, e.action);
        MakeText(c, std::string(e.name) + "Label", e.label, 40, kInk, Center, {x, kRowY - 110}, {180, 60});
        x += kPauseRowGap;
    }
    pause->btnAudio = made[2];
    music->btnMusic = made[3];
    return pause;
}
