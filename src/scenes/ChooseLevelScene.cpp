// The level selection: a bar with the way home and the star balance over a scrolling grid of level buttons.
#include "controllers/LevelListCells.h"
#include "controllers/LevelManager.h"
#include "editor/LevelEditor.h"
#include "gameplay/Chapters.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollKeys.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "state/PlayState.h"
#include "transition/SceneTransition.h"
#include "ui/UiFactory.h"

namespace {
using UiFactory::kInk;
// A tile is the level_button art (220 × 260); the button itself is its picture window (190 × 190 at 15, 15).
constexpr Vector2 kTile{220, 260}, kWindow{190, 190};
constexpr float kInset = 15, kStarBand = 55;  // window inset from the tile's top and sides; the star band below it
constexpr Vector2 kGap{30, 40};
constexpr float kChooseTopBar = 250, kTopPad = 36;

void Grid(GameObject* g, Vector2 cell, Vector2 spacing, RectOffset pad) {
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = LevelManager::kColumns;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->padding = pad;
}

// Keeps the tile frames lying exactly under the buttons as the list scrolls.
struct FollowRect : Component {
    Ref<RectTransform> target;
    void LateUpdate() override {
        RectTransform* t = target.get();
        auto* me = GetComponent<RectTransform>();
        if (!t || !me) return;
        me->anchorMin = t->anchorMin;
        me->anchorMax = t->anchorMax;
        me->pivot = t->pivot;
        me->sizeDelta = t->sizeDelta;
        me->SetAnchoredPosition(t->anchoredPosition());
    }
};

Template LevelButton() {
    return Template("LevelButton", [](GameObject* root) {
        using namespace UiFactory;
        root->layer = 5;
        RectTransform::Of(root)->sizeDelta = kWindow;
        root->AddComponent<UIImage>();
        root->AddComponent<Button>();
        // 0..2: star slots on the band under the picture, each with its filled star hidden.
        for (int i = 0; i < 3; ++i) {
            UIImage* slot = MakeImage(root->transform(), "Star" + std::to_string(i), "small_star_empty", Bottom,
                                      {(i - 1) * 50.0f, -(kStarBand - kInset) / 2 - 6}, {46, 46});
            slot->raycastTarget = false;
            UIImage* star = MakeImage(slot->transform(), "Star", "small_star", Center, {0, 0}, {46, 46});
            star->raycastTarget = false;
            star->gameObject()->SetActive(false);
        }
        // 3: the lock.
        MakeImage(root->transform(), "Lock", "lock", Center, {0, 0}, {96, 96})->raycastTarget = false;
        // 4: the level number in the picture's corner.
        Text* number = MakeText(root->transform(), "Number", "", 44, Color::white(), TopLeft, {40, -32}, {76, 60});
        number->shadowColor = Color{0.1f, 0.15f, 0.25f, 0.85f};
        number->shadowOffset = {3, -3};
        // 5: a crisp border around the picture.
        GameObject* border = MakeObject(root->transform(), "Border");
        Fill(border);
        const Vector2 edges[4][3] = {{Top, {0, -2}, {kWindow.x, 4}},
                                     {Bottom, {0, 2}, {kWindow.x, 4}},
                                     {Left, {2, 0}, {4, kWindow.y}},
                                     {Right, {-2, 0}, {4, kWindow.y}}};
        for (auto& e : edges) MakeImage(border->transform(), "Edge", "", e[0], e[1], e[2], kInk)->raycastTarget = false;
        // 6: the passed mark.
        MakeImage(root->transform(), "Passed", "check", TopRight, {-8, -8}, {76, 76})->raycastTarget = false;
        // 7: an invisible pane over the star band, so a press on the stars under the picture plays the level too.
        MakeImage(root->transform(), "StarBand", "", Bottom, {0, -kStarBand / 2}, {kWindow.x, kStarBand},
                  Color::clear());
    });
}

// A chapter's header in the first cell of its row: a band across the whole row, centred where the row's tiles
// would be, with the chapter's number, name and mechanic.
Template ChapterHeader() {
    return Template("ChapterHeader", [](GameObject* root) {
        using namespace UiFactory;
        root->layer = 5;
        RectTransform::Of(root)->sizeDelta = kWindow;
        const float rowWidth = LevelManager::kColumns * kTile.x + (LevelManager::kColumns - 1) * kGap.x;
        const float tileMiddle = kTile.y / 2 - kInset - kWindow.y / 2;  // the tile row's middle below the window's
        UIImage* band = MakeImage(root->transform(), "Band", "chapter_band", Left, {rowWidth / 2 - kInset, -tileMiddle},
                                  {rowWidth + 30, kTile.y - 20});
        band->raycastTarget = false;
        Transform* b = band->transform();
        const Color soft{1, 1, 1, 0.75f};
        MakeText(b, "Number", "", 38, soft, Center, {0, 72}, {900, 54})->raycastTarget = false;
        Text* name = MakeText(b, "Name", "", 72, Color::white(), Center, {0, 4}, {900, 90});
        name->raycastTarget = false;
        name->shadowColor = Color{0, 0, 0, 0.3f};
        name->shadowOffset = {3, -3};
        MakeText(b, "Mechanic", "", 34, soft, Center, {0, -66}, {900, 50})->raycastTarget = false;
    });
}
}  // namespace

void GameScenes::BuildChooseLevel() {
    using namespace UiFactory;
    Transform* c = BuildSkyScreen();

    GameObject* lmObj = GameObject::Create("LevelManager");
    auto* lm = lmObj->AddComponent<LevelManager>();
    lmObj->AddComponent<AudioSource>()->clip = AudioClip::Load("sounds/level_press.wav");
    lm->btnLvPrefab = LevelButton();
    lm->chapterHeaderPrefab = ChapterHeader();

    // The scrolling list between the bar and the ad banner, so the last row scrolls fully into view.
    GameObject* view = MakeObject(c, "Scroll View");
    RectTransform* vr = RectTransform::Of(view);
    vr->anchorMin = {0, 0};
    vr->anchorMax = {1, 1};
    vr->pivot = {0.5f, 0};
    vr->sizeDelta = {0, -kChooseTopBar - kBannerBand};
    vr->SetAnchoredPosition({0, kBannerBand});
    // An invisible pane under the tiles, so a press anywhere in the list (between buttons too) drags it.
    view->AddComponent<UIImage>()->SetColor(Color::clear());
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = kTile.y + kGap.y;  // a wheel step or an arrow key moves one row
    view->AddComponent<ScrollKeys>();

    GameObject* frames = MakeObject(view->transform(), "TileFrames");
    Grid(frames, kTile, kGap, RectOffset{0, 0, kTopPad, 0});
    // A tile frame under each level button; the headers' and the empty cells' places keep the two grids in step.
    for (const LevelListCell& cell :
         LevelListCells::Of(ChapterBook::Packaged(), PlayState::totalLevel, LevelManager::kColumns))
        if (cell.kind == LevelListCell::Level)
            MakeImage(frames->transform(), "Frame", "level_button", Center, {0, 0}, kTile)->raycastTarget = false;
        else
            MakeObject(frames->transform(), "Empty");

    GameObject* content = MakeObject(view->transform(), "btnLvContainer");
    Place(content, Top, {0, 0}, {0, 0}, {0.5f, 1});
    RectTransform* cr = RectTransform::Of(content);
    cr->anchorMin = {0, 1};
    cr->anchorMax = {1, 1};
    Grid(content, kWindow, {kTile.x - kWindow.x + kGap.x, kTile.y - kWindow.y + kGap.y},
         RectOffset{0, 0, kTopPad + kInset, kStarBand + kGap.y});
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = cr;
    frames->AddComponent<FollowRect>()->target = cr;
    lm->btnLvContainer = content;

    // The bar: home, the title and the star balance.
    MakeImage(c, "TopBar", "", Top, {0, -kChooseTopBar / 2}, {1080, kChooseTopBar}, Color{0.14f, 0.2f, 0.29f, 0.92f});
    MakeButton(c, "HomeButton", "btn_home", TopLeft, {110, -125}, {140, 140}, [lm] { lm->homeClick(); });
    // Under the title, Create and My levels side by side about the middle, clear of the home button.
    MakeLabelButton(c, "CreateButton", "Create", Top, {-170, -212}, {280, 62}, [] { LevelEditor::CreateNew(); });
    Text* title = MakeText(c, "Title", "LEVELS", 76, Color::white(), Top, {0, -125}, {520, 110});
    title->shadowColor = Color{0, 0, 0, 0.35f};
    // The page of the player's own levels.
    MakeLabelButton(c, "MyLevelsButton", "My levels", Top, {170, -212}, {280, 62},
                    [] { SceneTransition::Instance()->LoadScene("MyLevels", TransitionType::WaterLogo); });
    MakeImage(c, "StarIcon", "star", TopRight, {-230, -125}, {80, 80})->raycastTarget = false;
    lm->txtTotalStar =
        MakeText(c, "txtTotalStar", "0", 56, Color::white(), TopRight, {-100, -125}, {170, 80}, TextAnchor::MiddleLeft);
}
