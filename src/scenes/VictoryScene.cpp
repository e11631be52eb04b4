// The victory screen: the board with its three star slots drawn in the world (so the bursts and confetti
// show over it), the level and the balance, the buttons to go on, and three promoted apps.
#include <algorithm>
#include <cmath>

#include "controllers/VictoryManager.h"
#include "gameplay/Prefabs.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "screen/FullScreen.h"
#include "social/ShareLib.h"
#include "ui/UiFactory.h"

namespace {
using UiFactory::kInk;
// The board art is 900 × 700 pixels at 100 per unit; the slots sit on its shelf.
constexpr float kBoardWidth = 9.0f;
constexpr Vector2 kBoardUi{880, 684}, kBoardAt{0, 130};
const Vector3 kSlots[3] = {{-2.0f, 0.22f, 0}, {0, 0.32f, 0}, {2.0f, 0.22f, 0}};
const float kSlotScale[3] = {1.35f, 1.7f, 1.35f};

// Lays the world board over the screen area its UI rectangle takes, so the texts and buttons sit on it.
struct FitBoard : Component {
    Ref<RectTransform> area;
    void LateUpdate() override {
        RectTransform* a = area.get();
        Camera* cam = Camera::main();
        if (!a || !cam) return;
        Rect r = a->GetWorldRect();
        Vector3 lo = cam->ScreenToWorldPoint({r.x, r.y, 0});
        Vector3 hi = cam->ScreenToWorldPoint({r.x + r.width, r.y + r.height, 0});
        // Whole pixels keep the board's edges sharp.
        float ppu = cam->pixelsPerUnit();
        auto snap = [ppu](float v) { return std::round(v * ppu) / ppu; };
        float s = std::round((hi.x - lo.x) / kBoardWidth * 1000) / 1000;
        transform()->SetPosition({snap((lo.x + hi.x) / 2), snap((lo.y + hi.y) / 2), 0});
        transform()->SetLocalScale({s, s, 1});
        // A hair of rotation keeps the software renderer off its rectangle-copy path, which draws this
        // picture wrapped around at its right edge.
        transform()->SetLocalRotation(0.01f);
    }
};

AudioSource* AddVictorySource(GameObject* g, const char* clip) {
    auto* s = g->AddComponent<AudioSource>();
    s->clip = AudioClip::Load(clip);
    return s;
}
}  // namespace

Text* GameScenes::BuildRibbonLevel(Transform* parent) {
    using namespace UiFactory;
    // The word is wider than any number: it ends and the number begins either side of a point right of the middle,
    // so that "LEVEL 55" sits in the middle of the ribbon (one digit a little left of it, three a little right).
    Text* label = MakeText(parent, "LevelLabel", "LEVEL", 60, Color::white(), Top, {-100, -86}, {300, 90},
                           TextAnchor::MiddleRight);
    label->shadowColor = Color{0.5f, 0.12f, 0.05f, 0.6f};
    Text* number =
        MakeText(parent, "txtLevel", "1", 60, Color::white(), Top, {160, -86}, {180, 90}, TextAnchor::MiddleLeft);
    number->shadowColor = label->shadowColor;
    return number;
}

void GameScenes::BuildVictory() {
    using namespace UiFactory;
    MakeConfig();
    MakeMainCamera("Main Camera", kSkyBackdrop);
    Prefabs::MakeSprite("Background", "bg_menu", nullptr, {0, 0, 0}, 1, Prefabs::BackgroundOrder)
        ->gameObject()
        ->AddComponent<FullScreen>();

    GameObject* canvas = MakeCanvas("Canvas", 0);
    Transform* c = canvas->transform();
    GameObject* area = MakeObject(c, "BoardArea");
    Place(area, Center, kBoardAt, kBoardUi);

    // The board: slots of empty stars, each holding its star at scale 0 until it bounces in.
    SpriteRenderer* board = Prefabs::MakeSprite("Board", "board", nullptr, {0, 0, 0}, 1, 0);
    board->gameObject()->AddComponent<FitBoard>()->area = RectTransform::Of(area);
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer* slot = Prefabs::MakeSprite("Slot" + std::to_string(i), "star_empty", board->transform(),
                                                   kSlots[i], kSlotScale[i], 1);
        Prefabs::MakeSprite("Star", "star", slot->transform(), {0, 0, 0}, 0, 2);
    }

    // Asks for a rating every so many finished levels.
    GameObject::Create("ShareLib")->AddComponent<ShareLib>();
    GameObject* vmObj = GameObject::Create("VictoryManager");
    auto* vm = vmObj->AddComponent<VictoryManager>();
    AddVictorySource(vmObj, "sounds/star.wav");
    AddVictorySource(vmObj, "sounds/confetti.wav");
    vm->Board = board->gameObject();
    vm->StarBust = Prefabs::StarBurst();
    vm->Confetti = Prefabs::Confetti();

    // Texts: the heading, the level on the ribbon, the balance.
    Text* head = MakeText(c, "Heading", "WELL DONE!", 96, Color::white(), Top, {0, -250}, {1000, 140});
    // White alone is lost on the pale sky: a dark ring keeps it readable.
    head->outlineColor = Color{0.14f, 0.2f, 0.29f, 1};
    head->outlineWidth = 6;
    head->shadowColor = Color{0.1f, 0.2f, 0.35f, 0.6f};
    head->shadowOffset = {5, -6};
    // The chapter the level belongs to, between the heading and the board.
    vm->txtChapter = MakeText(c, "txtChapter", "", 50, Color::white(), Top, {0, -385}, {1000, 80});
    vm->txtChapter->outlineColor = head->outlineColor;
    vm->txtChapter->outlineWidth = 4;
    vm->txtLevel = BuildRibbonLevel(area->transform());
    MakeImage(c, "StarIcon", "star", TopRight, {-240, -110}, {84, 84})->raycastTarget = false;
    vm->txtTotalStar =
        MakeText(c, "txtTotalStar", "0", 58, kInk, TopRight, {-105, -110}, {170, 84}, TextAnchor::MiddleLeft);

    // The ways on, in the board's free space below the shelf.
    Transform* a = area->transform();
    MakeButton(a, "HomeButton", "btn_home", Center, {-300, -212}, {140, 140}, [vm] { vm->HomeClick(); });
    MakeButton(a, "LevelsButton", "btn_levels", Center, {-130, -212}, {140, 140}, [vm] { vm->ChooseLevel(); });
    MakeButton(a, "ReplayButton", "btn_replay", Center, {40, -212}, {140, 140}, [vm] { vm->PlayAgain(); });
    MakeButton(a, "NextButton", "btn_next", Center, {250, -212}, {190, 190}, [vm] { vm->NextLevel(); });

    // More games from the maker.
    MakeText(c, "MoreGames", "MORE GAMES", 50, kInk, Center, {0, -400}, {700, 80});
    const char* names[3] = {"Splash", "Pour", "Drops"};
    void (VictoryManager::*open[3])() = {&VictoryManager::OpenPromoAppA, &VictoryManager::OpenPromoAppB,
                                         &VictoryManager::OpenPromoAppC};
    for (int i = 0; i < 3; ++i)
        MakeLabelButton(c, std::string("PromoApp") + (char)('A' + i), names[i], Center, {(i - 1) * 290.0f, -510},
                        {260, 96}, [vm, f = open[i]] { (vm->*f)(); });
    MakeButton(c, "MoreAppsButton", "btn_more", Center, {0, -660}, {130, 130}, [vm] { vm->MoreAppsTwo(); });
}
