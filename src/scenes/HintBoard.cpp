// The play scene's hint board and its two further panels: the board (balance, use, buy), the panel offered
// when no hint is left, and the get-hints panel with the place where further ways to get hints go.
#include "gameplay/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "ui/TextEcho.h"
#include "ui/UiFactory.h"

namespace {
using namespace UiFactory;
using UiFactory::kDim;
using UiFactory::kInk;
// Seconds of the board's opening and closing looks (real time: game time stands still under the board).
constexpr float kOpenSeconds = 0.28f, kCloseSeconds = 0.16f;
// The hint board and the cards that open over it, canvas units: their size and their centre above the screen's.
constexpr Vector2 kBoardCardSize{860, 960};
constexpr float kCardCentreY = 490 - kBoardCardSize.y / 2;

// A full-screen panel: a dim that keeps presses from the level, and a card of the given size centred
// centreY above the screen's centre.
Transform* MakeSheet(Transform* hud, const std::string& name, Vector2 size, GameObject*& root, float centreY = 60) {
    root = MakeObject(hud, name);
    Fill(root);
    UIImage* dim = MakeImage(root->transform(), "Dim", "", Center, {0, 0}, {0, 0}, kDim);
    Fill(dim->gameObject());
    dim->blocksWorldInput = true;
    return MakeImage(root->transform(), "Board", "panel", Center, {0, centreY}, size)->transform();
}

// A line under a button of the board that says what a press of it does now.
Text* PressNote(Transform* board, const std::string& name, Vector2 at) {
    // As wide as the card's frame leaves room for.
    Text* t =
        MakeText(board, name, "", GameManager::kBoardNoteFontSize, Color{0.3f, 0.36f, 0.46f, 1}, Center, at, {760, 56});
    t->horizontalOverflow = Text::WrapMode::Overflow;
    return t;
}

Text* Title(Transform* board, const std::string& text, int fontSize = 76) {
    Text* t = MakeText(board, "Title", text, fontSize, kInk, Top, {0, -95}, {740, 100});
    t->horizontalOverflow = Text::WrapMode::Overflow;
    t->shadowColor = Color{1, 1, 1, 0.8f};
    return t;
}

// A card's note: its lines as written, each on one line of the card (the board's own note is this size too).
Text* Note(Transform* board, const std::string& text, Vector2 at, Vector2 size) {
    return MakeText(board, "Note", text, 36, Color{0.3f, 0.36f, 0.46f, 1}, Center, at, size);
}

Button* GoldButton(Transform* parent, const std::string& name, const std::string& label, Vector2 at, Vector2 size,
                   std::function<void()> onClick) {
    Button* b = MakeLabelButton(parent, name, label, Center, at, size, std::move(onClick));
    // The label button comes with its own picture, which is swapped here after it is built; size,
    // label and press handler stay as they were.
    b->gameObject()->GetComponent<UIImage>()->sprite = Sprite::Load("btn_wide_gold");
    return b;
}
}  // namespace

Text* GameScenes::BuildHintButton(Transform* hud, GameManager* gm) {
    Button* b =
        MakeButton(hud, "HintButton", "btn_hint", TopRight, {-260, -100}, {140, 140}, [gm] { gm->showHintBoard(); });
    MakeImage(b->transform(), "Badge", "badge", Center, {44, -58}, {112, 56})->raycastTarget = false;
    Text* t = MakeText(b->transform(), "HintNumTxt", "150", 34, Color::white(), Center, {44, -56}, {112, 50});
    t->shadowColor = Color{0.5f, 0.12f, 0.08f, 0.7f};
    t->shadowOffset = {2, -2};
    // Shown while this level's hint is paid: a press shows it again for nothing.
    UIImage* tag =
        MakeImage(b->transform(), "HintFreeTag", "", Center, {-40, 62}, {112, 46}, Color{0.2f, 0.68f, 0.3f, 1});
    tag->raycastTarget = false;
    Text* free = MakeText(tag->transform(), "Label", "FREE", 30, Color::white(), Center, {0, 2}, {120, 48});
    free->shadowColor = Color{0.1f, 0.3f, 0.1f, 0.7f};
    tag->gameObject()->SetActive(false);
    gm->HintFreeTag = tag->gameObject();
    gm->HintButton = b->gameObject();
    return t;
}

void GameScenes::BuildHintBoard(Transform* hud, GameManager* gm) {
    // The board
    GameObject* root = nullptr;
    // Its top edge lies 490 above the centre, where the get-hints button's place is counted from.
    Transform* board = MakeSheet(hud, "HintPanel", kBoardCardSize, root, kCardCentreY);
    root->SetActive(false);
    auto* group = root->AddComponent<CanvasGroup>();
    auto* anim = root->AddComponent<Animator>();
    anim->OnTrigger("hintIn", [root, group, board] {
        root->SetActive(true);
        group->interactable = true;
        DOKill(group);
        DOKill(board);
        group->SetAlpha(0);
        board->SetLocalScale({0.7f, 0.7f, 1});
        DOFade(group, 1.0f, kOpenSeconds * 0.6f).SetUpdate(true);
        DOScale(board, 1.0f, kOpenSeconds).SetEase(Ease::OutBack).SetUpdate(true);
    });
    anim->OnTrigger("hintOut", [root, group, board] {
        group->interactable = false;
        DOKill(group);
        DOKill(board);
        DOScale(board, 0.85f, kCloseSeconds).SetUpdate(true);
        DOFade(group, 0.0f, kCloseSeconds).SetUpdate(true).OnComplete([root] { root->SetActive(false); });
    });
    gm->HintPanel = root;
    Title(board, "HINTS");
    MakeButton(board, "CloseButton", "btn_close", TopRight, {-30, -30}, {130, 130}, [gm, anim] {
        gm->hideHintBoard();
        anim->SetTrigger("hintOut");
    });
    MakeImage(board, "Bulb", "bulb", Top, {-130, -250}, {150, 150})->raycastTarget = false;
    Text* balance = MakeText(board, "Balance", "150", 96, kInk, Top, {70, -250}, {240, 130}, TextAnchor::MiddleLeft);
    balance->gameObject()->AddComponent<TextEcho>()->source = gm->HintNumTxt;
    // Where the ways to get more hints are offered.
    MakeButton(board, "GetHintsButton", "btn_plus", Top, {270, -250}, {110, 110}, [gm] {
        if (gm->getHintPanel) gm->getHintPanel->SetActive(true);
    });
    // The stars the board's purchase is paid from.
    MakeImage(board, "StarIcon", "star", TopLeft, {95, -95}, {70, 70})->raycastTarget = false;
    gm->BoardStars = MakeText(board, "Stars", "0", 52, kInk, TopLeft, {220, -97}, {160, 80}, TextAnchor::MiddleLeft);
    MakeText(board, "Note", "A hint draws the solution for you.\nA use takes 50 hints; buying adds 1.", 36,
             Color{0.3f, 0.36f, 0.46f, 1}, Center, {0, 100}, {800, 100});
    gm->UseHint =
        MakeLabelButton(board, "UseHint", "USE HINT", Center, {0, -66}, {580, 144}, [gm] { gm->UsehintClick(); });
    gm->UseHintNote = PressNote(board, "UseHintNote", {0, -168});
    gm->BuyHint = GoldButton(board, "BuyHint", "BUY 1", {0, -272}, {580, 144}, [gm] { gm->BuyHintClick(); });
    gm->BuyHintNote = PressNote(board, "BuyHintNote", {0, -372});
    Transform* buy = gm->BuyHint->transform();
    RectTransform::Of(buy->GetChild(0)->gameObject())->SetAnchoredPosition({-135, 6});
    MakeImage(buy, "Bulb", "bulb", Center, {0, 6}, {76, 76})->raycastTarget = false;
    Text* price = MakeText(buy, "Price", "50", 55, Color::white(), Center, {90, 6}, {120, 80}, TextAnchor::MiddleRight);
    price->shadowColor = Color{0.1f, 0.25f, 0.1f, 0.6f};
    MakeImage(buy, "Star", "star", Center, {195, 8}, {70, 70})->raycastTarget = false;

    // Offered when a use finds no hint left
    // The cards over the board are the board's size, so its close button stays under theirs: one close button.
    Transform* shop = MakeSheet(hud, "ShopPanel", kBoardCardSize, root, kCardCentreY);
    root->SetActive(false);
    gm->ShopPanel = root;
    Title(shop, "NO HINTS LEFT", 64);
    Note(shop, "A use needs at least 1 hint.\nStars buy 1 hint for 50, or find more.", {0, 50}, {780, 140});
    MakeLabelButton(shop, "GetHints", "GET HINTS", Center, {0, -110}, {520, 140}, [gm] {
        gm->PanelShopClose();
        if (gm->getHintPanel) gm->getHintPanel->SetActive(true);
    });
    MakeButton(shop, "CloseButton", "btn_close", TopRight, {-30, -30}, {130, 130}, [gm] { gm->PanelShopClose(); });

    // More ways to get hints
    Transform* more = MakeSheet(hud, "GetHintPanel", kBoardCardSize, root, kCardCentreY);
    root->SetActive(false);
    gm->getHintPanel = root;
    Title(more, "MORE HINTS", 64);
    Note(more, "Better wins earn stars:\n50 stars buy 1 hint on the board.", {0, 90}, {780, 140});
    MakeImage(more, "Star", "star", Center, {-230, -80}, {110, 110})->raycastTarget = false;
    Text* rate = MakeText(more, "Price", "50  =  1", 64, kInk, Center, {0, -80}, {300, 100});
    rate->horizontalOverflow = Text::WrapMode::Overflow;
    MakeImage(more, "Bulb", "bulb", Center, {230, -80}, {110, 110})->raycastTarget = false;
    // Further offers (a rewarded video) take this place under the price.
    Place(MakeObject(more, "GetHintsPlace"), Center, {0, -230}, {560, 150});
    MakeButton(more, "CloseButton", "btn_close", TopRight, {-30, -30}, {130, 130}, [gm] { gm->GetHintPanelClose(); });
}
