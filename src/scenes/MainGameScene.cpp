// The play scene: camera and backdrop, background, the level under the GameManager, the line drawer
// with its pencil, and the HUD (level, star balance, ink meter, count-down, navigation).
#include "gameplay/BackGround.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GameManager.h"
#include "gameplay/HudNote.h"
#include "gameplay/LevelLibrary.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Popup_Pause.h"
#include "gameplay/Prefabs.h"
#include "gameplay/StarSlider.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "ui/PopupManager.h"
#include "ui/UiFactory.h"

namespace {
using UiFactory::kInk;

AudioSource* AddSource(GameObject* g, const char* clip) {
    auto* s = g->AddComponent<AudioSource>();
    s->clip = AudioClip::Load(clip);
    return s;
}

// The meter: a frame, the filled bar and three star holders at the thresholds where each star goes.
StarSlider* MakeMeter(Transform* hud) {
    using namespace UiFactory;
    const Vector2 size{560, 56};
    MakeImage(hud, "MeterFrame", "meter_frame", Top, {0, -200}, size);
    UIImage* bar = MakeImage(hud, "StarSlider", "meter_fill", Top, {0, -200}, size);
    bar->type = UIImage::Type::Filled;
    bar->fillAmount = 1;
    bar->raycastTarget = false;
    auto* slider = bar->gameObject()->AddComponent<StarSlider>();
    const float at[3] = {0.0f, 0.33f, 0.66f};
    for (int i = 0; i < 3; ++i) {
        // The holder shows the empty slot; its first child is the star that fades out over it.
        UIImage* holder = MakeImage(bar->transform(), "Star" + std::to_string(i), "star_empty", {at[i], 0.5f},
                                    {i == 0 ? 18.0f : 0.0f, 0}, {84, 84});
        holder->raycastTarget = false;
        MakeImage(holder->transform(), "Star", "star", Center, {0, 0}, {84, 84})->raycastTarget = false;
    }
    return slider;
}
}  // namespace

void GameScenes::BuildMainGame() {
    using namespace UiFactory;
    MakeConfig();
    GameObject* cam = MakeMainCamera();
    cam->AddComponent<CameraControl>();
    GameObject* second = GameObject::Create("WaterCamera", cam->transform());
    second->AddComponent<Camera>()->cullingMask = 0;  // kept in step with the main camera; draws nothing itself
    GameObject::Create("Backdrop", cam->transform());

    GameObject* bg = GameObject::Create("Background");
    auto* bgSprite = bg->AddComponent<SpriteRenderer>();
    // Only this scene shows it: not cached, so the next scene's backdrop does not load beside it.
    bgSprite->sprite = Sprite::LoadUncached("bg_play");
    bgSprite->sortingOrder = Prefabs::BackgroundOrder;
    bg->AddComponent<BackGround>()->backGround = bgSprite;

    // The HUD
    GameObject* hud = MakeCanvas("HUD", 10);
    Transform* h = hud->transform();
    GameObject* gmObj = GameObject::Create("GameManager");
    auto* gm = gmObj->AddComponent<GameManager>();
    AddSource(gmObj, "sounds/water.wav");
    AddSource(gmObj, "sounds/cup_full.wav");
    gm->WaterColor = Prefabs::WaterMaterial();
    gm->FullWaterEffect = Prefabs::FullWaterEffect();
    gm->HintLine = Prefabs::HintLine();
    gm->listLevel = LevelLibrary::Templates();

    // A soft band behind the top controls; with it the HUD holds the thirteen elements the winner board hides.
    UIImage* band = MakeImage(h, "TopBand", "", Top, {0, -140}, {1080, 280}, Color{1, 1, 1, 0.35f});
    band->raycastTarget = false;
    MakeText(h, "LevelLabel", "LEVEL", 44, kInk, Top, {0, -70}, {300, 60});
    gm->txtLevel = MakeText(h, "txtLevel", "1", 64, kInk, Top, {0, -125}, {300, 80});
    MakeImage(h, "StarIcon", "star", TopRight, {-230, -230}, {64, 64})->raycastTarget = false;
    gm->txtTotalStar =
        MakeText(h, "txtTotalStar", "0", 48, kInk, TopRight, {-110, -230}, {160, 70}, TextAnchor::MiddleLeft);
    gm->starSlider = MakeMeter(h);
    // Large, dark and ringed in white in the middle of the level, so it reads over any backdrop or water.
    gm->txtCountDown =
        MakeText(h, "txtCountDown", "", 320, Color{kInk.r, kInk.g, kInk.b, 0}, Center, {0, 0}, {600, 420});
    gm->txtCountDown->outlineColor = Color::white();
    gm->txtCountDown->outlineWidth = 8;
    AddSource(gm->txtCountDown->gameObject(), "sounds/tick.wav");
    MakeButton(h, "HomeButton", "btn_home", TopLeft, {100, -100}, {140, 140}, [gm] { gm->HomeClick(); });
    MakeButton(h, "LevelsButton", "btn_levels", TopLeft, {260, -100}, {140, 140}, [gm] { gm->ChooseLevel(); });
    MakeButton(h, "ReplayButton", "btn_replay", TopRight, {-100, -100}, {140, 140}, [gm] { gm->ReplayClick(); });
    MakeButton(h, "PauseButton", "btn_pause", TopLeft, {100, -250}, {120, 120}, [gm] { gm->PauseClick(); });

    gm->HintNumTxt = BuildHintButton(h, gm);
    // The panels start hidden; the winner board comes after the thirteen HUD elements it hides.
    gm->GiftBoxPanel = BuildGiftBoxPanel(h, gm);
    BuildHintBoard(h, gm);
    gm->winnerBoard = BuildWinnerBoard(h, gm);

    // The note above the banner band (why the count-down restarted the level, or a tip about what is new), after the
    // winner board, which hides the thirteen elements before it.
    GameObject* noteObj = MakeObject(h, "Note");
    Place(noteObj, Bottom, {0, kBannerBand + 110}, {860, 96});
    auto* noteGroup = noteObj->AddComponent<CanvasGroup>();
    noteGroup->SetAlpha(0);
    noteGroup->blocksRaycasts = false;
    MakeImage(noteObj->transform(), "NoteBox", "note", Center, {0, 0}, {860, 96})->raycastTarget = false;
    Text* noteText = MakeText(noteObj->transform(), "NoteText", "", 40, Color::white(), Center, {0, 2}, {800, 80});
    noteText->raycastTarget = false;
    auto* note = noteObj->AddComponent<HudNote>();
    note->group = noteGroup;
    note->label = noteText;
    noteObj->SetActive(false);
    gm->note = note;

    // Popups above the HUD, and their manager, made after the controller so it sees the back action the
    // controller sets in the same frame.
    Transform* popups = MakeCanvas("Popups", 100)->transform();
    GameObject* pmObj = GameObject::Create("PopupManager");
    pmObj->SetActive(false);
    auto* pm = pmObj->AddComponent<PopupManager>();
    pm->_popups = {BuildPausePopup(popups)};
    for (Popup* p : BuildHintShop(popups, gm)) pm->_popups.push_back(p);
    pm->_onBackPressOpenPopup = PopupID::GamePause;
    pmObj->SetActive(true);

    // The line drawer, its preview segment and the pencil
    GameObject* lcObj = GameObject::Create("LineCreator");
    auto* preview = lcObj->AddComponent<LineRenderer>();
    // Where a step was refused: as wide as a line, a strong red, dashed, for the line does not go there.
    preview->SetWidth(0.1f);
    preview->SetColor(Color{0.93f, 0.16f, 0.14f, 1});
    preview->dashLength = 0.12f;
    preview->gapLength = 0.07f;
    preview->sortingOrder = Prefabs::LineOrder + 1;
    preview->SetEnabled(false);
    auto* lc = lcObj->AddComponent<LineCreator>();
    lc->audioSource = AddSource(lcObj, "sounds/draw.wav");
    lc->linePrefab = Prefabs::Line();
    lc->starSlider = gm->starSlider;
    lc->hudBand = band->GetComponent<RectTransform>();
    GameObject* pencil = GameObject::Create("Pencil");
    auto* pr = pencil->AddComponent<SpriteRenderer>();
    pr->sprite = Sprite::Load("pencil", {0.5f, 0.0f});
    pr->sortingOrder = Prefabs::PencilOrder;
    pr->SetColor(Color{1, 1, 1, 0});
    pencil->transform()->SetLocalScale({0.55f, 0.55f, 1});
    pencil->transform()->SetLocalRotation(340);
    lc->Pencil = pencil;
    gm->lineCreator = lc;
    gm->Pencil = pr;
}
