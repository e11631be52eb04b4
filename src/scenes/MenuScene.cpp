// The main menu: the sky backdrop, a pipe that pours a burst of water into a big cup, and the menu's buttons.

#include "audio/SoundSettings.h"
#include "controllers/MenuManager.h"
#include "editor/LevelEditor.h"
#include "gameplay/Prefabs.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "screen/FullScreen.h"
#include "screen/ViewFitter.h"
#include "social/LinkHelper.h"
#include "social/ShareLib.h"
#include "ui/PopupManager.h"
#include "ui/UiFactory.h"

namespace {
constexpr Color kPipe{0.24f, 0.29f, 0.39f, 1};
constexpr Color kPipePlate{0.16f, 0.2f, 0.28f, 1};
constexpr Vector3 kCupAt{-3.1f, -4.7f, 0};
constexpr float kMenuCupScale = 1.8f;

void StaticBox(Transform* parent, const char* name, Vector2 at, float rot, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition({at.x, at.y, 0});
    g->transform()->SetLocalRotation(rot);
    g->AddComponent<BoxCollider2D>()->size = size;
}

// A straight piece of the pipe's drawing, world units.
void PipePart(Transform* parent, const char* name, Vector2 a, Vector2 b, float width, Color color) {
    GameObject* g = GameObject::Create(name, parent);
    auto* r = g->AddComponent<LineRenderer>();
    r->SetPositions({{a.x, a.y, 0}, {b.x, b.y, 0}});
    r->SetWidth(width);
    r->SetColor(color);
    r->sortingOrder = Prefabs::PumpOrder;
}

// The pipe comes out of a plate fixed near the right edge, inside the portrait frame (bars beside a wide window
// would cut a pipe that ran on past it); its mouth is where the droplets appear.
void Pipe() {
    const Vector2 spout = MenuManager::kSpout;
    const float plateX = ViewFitter::kMinHalfWidth - 0.35f;
    GameObject* g = GameObject::Create("Pipe");
    PipePart(g->transform(), "PipeRun", {spout.x + 0.15f, spout.y}, {plateX, spout.y}, 0.36f, kPipe);
    PipePart(g->transform(), "PipeMouth", {spout.x + 0.2f, spout.y - 0.26f}, {spout.x + 0.2f, spout.y + 0.26f}, 0.16f,
             kPipe);
    PipePart(g->transform(), "PipeFlange", {plateX - 0.25f, spout.y - 0.28f}, {plateX - 0.25f, spout.y + 0.28f}, 0.14f,
             kPipe);
    PipePart(g->transform(), "PipePlate", {plateX, spout.y - 0.55f}, {plateX, spout.y + 0.55f}, 0.3f, kPipePlate);
}

// A big happy cup catches the burst; its walls and floor are static, shaped like the play scene's cups.
void Basin() {
    SpriteRenderer* cup = Prefabs::MakeSprite("Basin", "cup", nullptr, kCupAt, kMenuCupScale, Prefabs::CupOrder);
    Transform* t = cup->transform();
    Prefabs::MakeSprite("Face", "face_happy", t, {0, -0.05f, 0}, 0.8f, Prefabs::FaceOrder);
    const float lean = 4.9f;
    StaticBox(t, "WallLeft", {-0.45f, 0.02f}, lean, {0.14f, 1.66f});
    StaticBox(t, "WallRight", {0.45f, 0.02f}, -lean, {0.14f, 1.66f});
    StaticBox(t, "Floor", {0, -0.81f}, 0, {0.96f, 0.14f});
    // Droplets that miss the cup rest on the ground below it.
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -9.9f, 0});
    ground->AddComponent<BoxCollider2D>()->size = {40, 0.6f};
}
}  // namespace

SoundSettings* GameScenes::BuildSoundSwitches(Transform* canvas, Vector2 anchor, Vector2 musicAt, Vector2 effectsAt,
                                              Vector2 size) {
    using namespace UiFactory;
    GameObject* soundObj = GameObject::Create("SoundSettings");
    soundObj->SetActive(false);
    auto* sound = soundObj->AddComponent<SoundSettings>();
    sound->musicOn = Sprite::Load("btn_music_on");
    sound->musicOff = Sprite::Load("btn_music_off");
    sound->effectsOn = Sprite::Load("btn_sfx_on");
    sound->effectsOff = Sprite::Load("btn_sfx_off");
    sound->btnMusic =
        MakeButton(canvas, "MusicButton", "btn_music_on", anchor, musicAt, size, [sound] { sound->MusicClick(); });
    sound->btnEffects =
        MakeButton(canvas, "EffectsButton", "btn_sfx_on", anchor, effectsAt, size, [sound] { sound->EffectsClick(); });
    soundObj->SetActive(true);
    return sound;
}

void GameScenes::BuildMenu() {
    using namespace UiFactory;
    MakeConfig();
    MakeMainCamera("Main Camera", kSkyBackdrop);
    Prefabs::MakeSprite("Background", "bg_menu", nullptr, {0, 0, 0}, 1, Prefabs::BackgroundOrder)
        ->gameObject()
        ->AddComponent<FullScreen>();
    Pipe();
    Basin();

    // Built inactive so its fields are in place when it wakes.
    GameObject* menuObj = GameObject::Create("MenuManager");
    menuObj->SetActive(false);
    auto* menu = menuObj->AddComponent<MenuManager>();
    menu->WaterColor = Prefabs::WaterMaterial();
    menu->droplet = Prefabs::Droplet();
    menu->audioOn = Sprite::Load("btn_sound_on");
    menu->audioOff = Sprite::Load("btn_sound_off");

    GameObject* canvas = MakeCanvas("Canvas", 0);
    Transform* c = canvas->transform();
    MakeImage(c, "Title", "title", Top, {0, -380}, {900, 360})->raycastTarget = false;
    MakeButton(c, "StartButton", "btn_play", Center, {0, 220}, {320, 320}, [menu] { menu->StartClick(); });
    MakeLabelButton(c, "LevelsButton", "Levels", Center, {190, -300}, {440, 136}, [menu] { menu->ChooseLevelClick(); });
    MakeLabelButton(c, "CreateButton", "Create", Center, {190, -460}, {440, 136}, [] { LevelEditor::CreateNew(); });
    MakeButton(c, "ShopButton", "btn_shop", Bottom, {80, 230}, {150, 150}, [menu] { menu->ChooseGlassClick(); });
    menu->btnAudio =
        MakeButton(c, "AudioButton", "btn_sound_on", Bottom, {250, 230}, {150, 150}, [menu] { menu->AudioClick(); });
    // Music and effects switches sit apart in the top corner, away from the master sound switch.
    BuildSoundSwitches(c, TopRight, {-215, -90}, {-85, -90}, {120, 120});
    // The settings (and erasing all progress, behind its question) sit in the top corner opposite the switches.
    MakeButton(c, "SettingsButton", "btn_settings", TopLeft, {85, -90}, {120, 120}, [menu] { menu->SettingsClick(); });
    // "More" opens the links panel: the maker's games, rating, the social page and sharing.
    auto* share = GameObject::Create("ShareLib")->AddComponent<ShareLib>();
    LinkHelper* links = BuildLinksPanel(c, share);
    MakeButton(c, "MoreAppsButton", "btn_more", Bottom, {420, 230}, {150, 150}, [links] { links->Openpanel(); });
    // The open panel covers every menu button, its own opener included.
    links->panel->transform()->SetAsLastSibling();
    menuObj->SetActive(true);

    // The menu has no popups of its own; its back key asks whether to quit.
    GameObject::Create("PopupManager")->AddComponent<PopupManager>()->_onBackPressQuitGame = true;
}
