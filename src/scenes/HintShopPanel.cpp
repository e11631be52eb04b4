// The play scene's hint shop: the popup reached from the get-hints panel of the hint board, which gives hints
// for a watched video, the watch-video offer, the popup manager that holds them, and the video requester.
#include "ads/AdsManager.h"
#include "ads/MyRewardManager.h"
#include "ads/Popup_Shop.h"
#include "ads/Popup_WatchVideo.h"
#include "gameplay/GameManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/GameScenes.h"
#include "ui/PopupManager.h"
#include "ui/UiFactory.h"

namespace {
using namespace UiFactory;
using UiFactory::kInk;
constexpr Color kNote{0.3f, 0.36f, 0.46f, 1};
using UiFactory::kDim;
// Canvas units of the list's rows and the gap between them.
constexpr float kRowWidth = 740, kRowHeight = 180, kRowGap = 24;
// Canvas units of the hint shop's card.
constexpr float kShopHeight = 660;

// A popup's root over the whole screen: a dim that keeps presses from what is under it, and its card.
template <class P>
P* MakePopup(Transform* parent, const std::string& name, Vector2 size, Transform*& box) {
    GameObject* root = MakeObject(parent, name);
    Fill(root);
    UIImage* dim = root->AddComponent<UIImage>();
    dim->SetColor(kDim);
    dim->blocksWorldInput = true;
    auto* p = root->AddComponent<P>();
    p->_onBackPressClose = true;
    UIImage* card = MakeImage(root->transform(), "Box", "panel", Center, {0, 40}, size);
    p->_popupContainer = card->gameObject();
    box = card->transform();
    Text* title = MakeText(box, "Title", "", 72, kInk, Top, {0, -95}, {640, 100});
    title->shadowColor = Color{1, 1, 1, 0.8f};
    return p;
}

Button* GoldButton(Transform* parent, const std::string& name, const std::string& label, Vector2 anchor, Vector2 at,
                   Vector2 size, std::function<void()> onClick) {
    Button* b = MakeLabelButton(parent, name, label, anchor, at, size, std::move(onClick));
    b->gameObject()->GetComponent<UIImage>()->sprite = Sprite::Load("btn_wide_gold");
    return b;
}

// One offer of the list: a picture, what it gives and how, and its button.
GameObject* Row(Transform* list, const std::string& name, const std::string& art, const std::string& gives,
                const std::string& how, std::function<void()> onClick) {
    GameObject* row = MakeObject(list, name);
    Place(row, Top, {0, 0}, {kRowWidth, kRowHeight});
    MakeImage(row->transform(), "Back", "", Center, {0, 0}, {kRowWidth, kRowHeight}, Color{1, 1, 1, 0.45f})
        ->raycastTarget = false;
    MakeImage(row->transform(), "Icon", art, Left, {90, 0}, {120, 120})->raycastTarget = false;
    MakeText(row->transform(), "Gives", gives, 46, kInk, Left, {345, 30}, {320, 64}, TextAnchor::MiddleLeft);
    MakeText(row->transform(), "How", how, 30, kNote, Left, {345, -32}, {320, 44}, TextAnchor::MiddleLeft);
    GoldButton(row->transform(), "Watch", "WATCH", Right, {-120, 0}, {200, 120}, std::move(onClick));
    return row;
}
}  // namespace

std::vector<Popup*> GameScenes::BuildHintShop(Transform* popups, GameManager* gm) {
    Transform* box = nullptr;
    auto* shop = MakePopup<Popup_Shop>(popups, "Popup_Shop", {880, kShopHeight}, box);
    box->Find("Title")->gameObject()->GetComponent<Text>()->text = "FREE HINTS";
    shop->_buttonClose.push_back(
        MakeButton(box, "CloseButton", "btn_close", TopRight, {-30, -30}, {130, 130}, nullptr));

    GameObject* list = MakeObject(box, "List");
    Place(list, Top, {0, -190}, {kRowWidth, 0}, {0.5f, 1});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->spacing = kRowGap;
    layout->childAlignment = TextAnchor::UpperCenter;
    shop->_parentContentSizeFilter = list->AddComponent<ContentSizeFitter>();
    shop->_parentContentSizeFilter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::string amount = std::to_string(Popup_Shop::kFreeHintReward);
    Ref<Popup_Shop> self(shop);
    // With a video ready the shop gives way to it and the hints come once it has been watched; without one the
    // press says why, or does nothing while a video is still on its way.
    Row(list->transform(), "FreeHintRow", "bulb", "+" + amount + " HINTS", "Watch a video", [self] {
        Popup_Shop* p = self.get();
        if (!p) return;
        if (AdsManager::Instance()->IsRewardLoaded()) {
            PopupManager::Instance()->PopupClose(p);
            p->FreeHint();
        } else {
            p->ShowAd();
        }
    });
    // One video, one reward the player keeps: the hints. The layer's in-memory reward amount is saved nowhere and
    // shown nowhere, so no row offers it, and no watch-video offer follows the shop's NO THANKS.
    shop->_isRewardAdActive = false;
    shop->_errorText =
        MakeText(list->transform(), "ErrorText", "", 34, Color{0.75f, 0.2f, 0.15f, 1}, Top, {0, 0}, {kRowWidth, 60});
    shop->_adLoaded =
        MakeText(box, "AdLoaded", "A video is ready", 34, kNote, Bottom, {0, 220}, {600, 50})->gameObject();
    shop->_adLoading =
        MakeText(box, "AdLoading", "Loading a video...", 34, kNote, Bottom, {0, 220}, {600, 50})->gameObject();
    shop->_adLoaded->SetActive(false);
    shop->_adLoading->SetActive(false);
    shop->_buttonClose2 = MakeLabelButton(box, "NoThanks", "NO THANKS", Bottom, {0, 110}, {520, 130}, nullptr);
    shop->_buttonClose.push_back(shop->_buttonClose2);

    auto* offer = MakePopup<Popup_WatchVideo>(popups, "Popup_WatchVideo", {820, 700}, box);
    box->Find("Title")->gameObject()->GetComponent<Text>()->text = "WATCH A VIDEO";
    offer->_buttonClose.push_back(
        MakeButton(box, "CloseButton", "btn_close", TopRight, {-30, -30}, {130, 130}, nullptr));
    MakeImage(box, "Star", "star", Center, {0, 80}, {150, 150})->raycastTarget = false;
    offer->_textDescription = MakeText(box, "Description", "", 50, kInk, Center, {0, -60}, {700, 80});
    offer->_buttonWatchAd = GoldButton(box, "WatchAd", "WATCH", Bottom, {0, 130}, {480, 140}, nullptr);

    GameObject::Create("MyRewardManager")->AddComponent<MyRewardManager>();

    // The get-hints panel of the hint board offers the shop in its place for further offers.
    Transform* board = gm->getHintPanel ? gm->getHintPanel->transform()->Find("Board") : nullptr;
    Transform* place = board ? board->Find("GetHintsPlace") : nullptr;
    if (place)
        GoldButton(place, "GetHintsVideo", "FREE HINTS", Center, {0, 0}, {560, 150},
                   [] { PopupManager::Instance()->PopupOpen(PopupID::Shop, false); });
    return {shop, offer};
}
