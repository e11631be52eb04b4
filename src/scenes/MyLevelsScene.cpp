// The My levels page: a bar with the ways home and back to the levels, "Paste a level code" and "Create", and a
// scrolling list of the player's own levels, one row each.
#include "controllers/MyLevelsManager.h"
#include "editor/EditorSession.h"
#include "editor/LevelEditor.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollKeys.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "transition/SceneTransition.h"
#include "ui/UiFactory.h"

namespace {
using UiFactory::kInk;
constexpr float kTopBar = 250, kActions = 170;
constexpr Vector2 kRow{1000, 300};
constexpr Vector2 kPicture{250, 250};
constexpr float kListRowGap = 30;
const Color kNoPicturePane{0.86f, 0.94f, 0.98f, 1};

Template Row() {
    return Template("MyLevelRow", [](GameObject* root) {
        using namespace UiFactory;
        root->layer = 5;
        RectTransform::Of(root)->sizeDelta = kRow;
        root->AddComponent<UIImage>()->SetColor(Color{1, 1, 1, 0.88f});
        Transform* t = root->transform();
        UIImage* pic = MakeImage(t, "Preview", "", Left, {25 + kPicture.x / 2, 0}, kPicture, kNoPicturePane);
        pic->raycastTarget = false;
        pic->preserveAspect = true;
        // Until the level is first played it has no picture of its start.
        MakeText(pic->transform(), "NoPicture", "no picture\nyet", 32, Color{0.45f, 0.55f, 0.65f, 1}, Center, {0, 0},
                 kPicture)
            ->raycastTarget = false;
        const float x0 = 25 + kPicture.x + 30;  // the right side's left edge
        const float w = kRow.x - x0 - 25;
        MakeText(t, "Title", "", 50, kInk, TopLeft, {x0 + w / 2, -50}, {w, 70}, TextAnchor::MiddleLeft);
        GameObject* stars = MakeObject(t, "Stars");
        Place(stars, TopLeft, {x0 + 90, -120}, {180, 60});
        for (int i = 0; i < 3; ++i) {
            UIImage* slot = MakeImage(stars->transform(), "Star" + std::to_string(i), "small_star_empty", Center,
                                      {(i - 1) * 60.0f, 0}, {54, 54});
            slot->raycastTarget = false;
            UIImage* star = MakeImage(slot->transform(), "Star", "small_star", Center, {0, 0}, {54, 54});
            star->raycastTarget = false;
            star->gameObject()->SetActive(false);
        }
        Text* draft = MakeText(t, "Draft", "not won yet", 34, Color{0.75f, 0.3f, 0.2f, 1}, TopLeft,
                               {x0 + 200 + 140, -120}, {280, 60}, TextAnchor::MiddleLeft);
        draft->raycastTarget = false;
        // Five buttons along the bottom of the right side.
        const char* names[5] = {"PlayButton", "EditButton", "ShareButton", "CodeButton", "DeleteButton"};
        const char* labels[5] = {"Play", "Edit", "Share", "Code", "Delete"};
        const float bw = (w - 4 * 12) / 5;
        for (int i = 0; i < 5; ++i) {
            Button* b = MakeLabelButton(t, names[i], labels[i], BottomLeft, {x0 + bw / 2 + i * (bw + 12), 70}, {bw, 96},
                                        nullptr);
            if (Transform* label = b->transform()->Find("Label"))
                label->gameObject()->GetComponent<Text>()->fontSize = 30;
        }
    });
}
}  // namespace

void GameScenes::BuildMyLevels() {
    using namespace UiFactory;
    Transform* c = BuildSkyScreen();

    GameObject* mlObj = GameObject::Create("MyLevelsManager");
    auto* ml = mlObj->AddComponent<MyLevelsManager>();
    ml->rowPrefab = Row();
    // Edit puts the stored level on the editor's bench under its id, so saving there replaces it.
    ml->onEdit = [](const std::string& id, const PlayerLevel& level) {
        if (id.empty()) {
            LevelEditor::CreateNew();
            return;
        }
        LevelData l = level.level;
        l.name = level.title;
        // A proven level opened as it was won stays proven until an object changes.
        std::optional<EditorSession::Proof> proof;
        if (level.proven) proof = EditorSession::Proof{level.solution, Solution::Ink(level.solution), l};
        EditorSession::Current().Open(l, id, proof);
        SceneTransition::Instance()->LoadScene("Editor", TransitionType::WaterLogo);
    };

    GameObject* view = MakeObject(c, "Scroll View");
    RectTransform* vr = RectTransform::Of(view);
    vr->anchorMin = {0, 0};
    vr->anchorMax = {1, 1};
    vr->pivot = {0.5f, 0};
    vr->sizeDelta = {0, -kTopBar - kActions - kBannerBand};
    vr->SetAnchoredPosition({0, kBannerBand});
    view->AddComponent<UIImage>()->SetColor(Color::clear());
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = kRow.y + kListRowGap;
    view->AddComponent<ScrollKeys>();
    GameObject* content = MakeObject(view->transform(), "Rows");
    Place(content, Top, {0, 0}, {0, 0}, {0.5f, 1});
    RectTransform* cr = RectTransform::Of(content);
    cr->anchorMin = {0, 1};
    cr->anchorMax = {1, 1};
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = kRow;
    grid->spacing = {0, kListRowGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->padding = RectOffset{0, 0, 20, 40};
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = cr;
    ml->rowContainer = content;

    Text* empty = MakeText(c, "EmptyNote",
                           "No levels of your own yet.\nMake one with Create, paste a level code, or drop a shared "
                           ".brimlevel file on the window.",
                           46, kInk, Center, {0, 40}, {900, 400});
    empty->raycastTarget = false;
    ml->emptyNote = empty->gameObject();

    // The bar: home, back to the levels, the title.
    MakeImage(c, "TopBar", "", Top, {0, -kTopBar / 2}, {1080, kTopBar}, Color{0.14f, 0.2f, 0.29f, 0.92f});
    MakeButton(c, "HomeButton", "btn_home", TopLeft, {110, -125}, {140, 140}, [ml] { ml->HomeClick(); });
    MakeButton(c, "LevelsButton", "btn_levels", TopLeft, {270, -125}, {140, 140}, [ml] { ml->LevelsClick(); });
    Text* title = MakeText(c, "Title", "MY LEVELS", 76, Color::white(), Top, {90, -125}, {620, 110});
    title->shadowColor = Color{0, 0, 0, 0.35f};
    MakeLabelButton(c, "PasteCodeButton", "Paste a level code", Top, {-200, -kTopBar - kActions / 2}, {560, 120},
                    [ml] { ml->PasteCode(); });
    ml->createButton = MakeLabelButton(c, "CreateButton", "Create", Top, {300, -kTopBar - kActions / 2}, {340, 120},
                                       [ml] { ml->CreateNew(); });
}
