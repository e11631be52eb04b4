// The cosmetics shop: a bar with the way home and the star balance over four scrolling rows of items
// (cup skins, pencils, water colours, backgrounds), laid out from the packaged catalogue.
#include <memory>

#include "audio/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/image/ColorText.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/Sprite.h"
#include "platform/storage/AssetPackage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "scenes/GameScenes.h"
#include "shop/BackGroundButton.h"
#include "shop/ChosenFrame.h"
#include "shop/ColorButton.h"
#include "shop/GlassButton.h"
#include "shop/ItemPicture.h"
#include "shop/PenButton.h"
#include "shop/Shop.h"
#include "shop/ShopCatalog.h"
#include "ui/UiFactory.h"

namespace {
using namespace UiFactory;
using UiFactory::kInk;
constexpr Color kBuy{0.3f, 0.72f, 0.35f, 1};
constexpr Color kChoose{0.22f, 0.55f, 0.93f, 1};
constexpr Color kRowPanel{1, 1, 1, 0.55f};
constexpr Color kChosenGlow{1, 0.84f, 0.3f, 0.6f};
constexpr Color kShelf{0.14f, 0.2f, 0.29f, 0.25f};
constexpr Vector2 kPill{150, 54};
constexpr Vector2 kFace{56, 42};
// Face centres stand 60 apart, so the 56-wide faces keep 4 units of air between them; 40 is how
// far below the picture's bottom edge they hang.
constexpr float kFaceGap = 60, kFacesBelow = 40;

// A failure here is logged and the function still returns its Image, so one bad picture does not
// stop the rest of the shop from being built.
Image PackagedPicture(const std::string& art) {
    std::vector<uint8_t> bytes;
    Image img;
    // The order matters: a failed read short-circuits the test, so the decoder never runs on bytes
    // that were not read.
    if (!AssetPackage::Read("art/" + art + ".png", bytes) || !ImageCodec::Decode(bytes, img))
        Debug::LogError("shop picture art/" + art + ".png is missing");
    return img;
}

// A readable picture on a UI image.
void ShowPicture(GameObject* g, const std::string& art) {
    // Item views and faces already carry a UIImage when they get here; the test keeps them from
    // getting a second one.
    if (!g->GetComponent<UIImage>()) g->AddComponent<UIImage>();
    g->AddComponent<ItemPicture>()->Show(PackagedPicture(art));
}

// A coloured pill at the foot of the picture: the price to buy, or the invitation to use the item.
GameObject* Pill(Transform* item, const char* name, Color color, const std::string& label, bool star) {
    // Pills and their contents are not raycast targets, so a tap on them reaches the item's button
    // underneath.
    UIImage* pill = MakeImage(item, name, "pill", Bottom, {0, 4}, kPill, color);
    pill->raycastTarget = false;
    if (star) {
        // The star takes the left end of the pill, so the price is centred 18 units right of the
        // middle to stay clear of it.
        MakeImage(pill->transform(), "Star", "small_star", Left, {30, 2}, {40, 40})->raycastTarget = false;
        MakeText(pill->transform(), "Price", label, 32, Color::white(), Center, {18, 2}, {100, 50});
    } else {
        MakeText(pill->transform(), "Label", label, 32, Color::white(), Center, {0, 2}, {140, 50});
    }
    return pill->gameObject();
}

// The item view: the button with its picture, then the marks by position (see ItemButton).
template <class B>
B* ItemView(Transform* list, const ShopCatalog::Kind& k, const ShopCatalog::Entry& e, int position) {
    // The name joins the kind and the index in the row, so the fourth pen is "pen3".
    GameObject* g = MakeObject(list, k.kind + std::to_string(position));
    Place(g, TopLeft, {0, 0}, k.picture);
    g->AddComponent<UIImage>();
    auto* button = g->AddComponent<Button>();
    // A new view starts disabled and takes no clicks until its button is made interactable.
    button->SetInteractable(false);
    auto* item = g->AddComponent<B>();
    item->price = e.price;
    // The raw pointer is fine to capture because the item and the button are components of the
    // same object.
    button->onClick.AddListener([item] { item->ButtonClick(); });
    button->onClick.AddListener([] { AudioManager::Click(); });
    Transform* t = g->transform();
    // These two pills must stay the first children: 0 is the price and 1 the invitation. What
    // BuildItem adds follows from index 2, such as the lock holder of a pen or the three faces of
    // a glass.
    Pill(t, "ForSale", kBuy, std::to_string(e.price), true);
    // Both pills share one spot at the foot of the picture, so this one starts hidden behind the
    // price.
    Pill(t, "Choose", kChoose, "Use", false)->SetActive(false);
    return item;
}

// Wraps the padlock in one object that spans the item, so the whole mark can be shown or hidden
// through its holder.
void LockHolder(Transform* item) {
    GameObject* holder = MakeObject(item, "LockHolder");
    Fill(holder);
    // The button's own disabled tint fades the picture; the padlock says why.
    MakeImage(holder->transform(), "Lock", "lock", Center, {0, 14}, {84, 84})->raycastTarget = false;
}

void BuildItem(Transform* list, const ShopCatalog::Kind& k, const ShopCatalog::Entry& e, int position) {
    if (k.kind == "glass") {
        GlassButton* b = ItemView<GlassButton>(list, k, e, position);
        Transform* t = b->transform();
        ShowPicture(b->gameObject(), e.art);
        for (int f = 0; f < 3; ++f) {
            UIImage* face =
                MakeImage(t, "Face" + std::to_string(f), "", Bottom, {(f - 1) * kFaceGap, -kFacesBelow}, kFace);
            face->raycastTarget = false;
            ShowPicture(face->gameObject(), f < (int)e.faces.size() ? e.faces[f] : "");
        }
        MakeImage(t, "Shelf", "", Bottom, {0, -8}, {k.picture.x, 4}, kShelf)->raycastTarget = false;
        MakeImage(t, "SaleTag", "sale_tag", TopRight, {-16, -16}, {64, 64})->raycastTarget = false;
        LockHolder(t);
    } else if (k.kind == "pen") {
        PenButton* b = ItemView<PenButton>(list, k, e, position);
        b->ink = e.color;
        ShowPicture(b->gameObject(), e.art);
        LockHolder(b->transform());
    } else if (k.kind == "color") {
        ColorButton* b = ItemView<ColorButton>(list, k, e, position);
        if (!ColorText::TryParseHtmlString(e.color, b->MainColor))
            Debug::LogError("shop colour '" + e.color + "' does not parse");
        auto* img = b->GetComponent<UIImage>();
        img->sprite = Sprite::Load("swatch");
        img->preserveAspect = true;
        img->SetColor(b->MainColor);
        LockHolder(b->transform());
    } else if (k.kind == "background") {
        BackGroundButton* b = ItemView<BackGroundButton>(list, k, e, position);
        ShowPicture(b->gameObject(), e.art);
        LockHolder(b->transform());
    }
}

// One row: its heading, a pale panel and a sideways-scrolling list of item views.
GameObject* Row(Transform* canvas, const ShopCatalog& c, const ShopCatalog::Kind& k, float top) {
    // The heading is placed by its centre: half of its 600 width is added to padLeft, so the text
    // starts at padLeft, in line with the first item of the row.
    MakeText(canvas, k.title, k.title, 44, kInk, TopLeft, {c.padLeft + 300, -(top + c.label / 2)}, {600, c.label},
             TextAnchor::MiddleLeft);
    // Heights are counted downwards from the top of the canvas, while UI y grows upwards, hence
    // the minus signs. With top 200 and label 60 the row starts at y -260.
    float y = top + c.label;
    GameObject* view = MakeObject(canvas, k.title + " View");
    RectTransform* vr = RectTransform::Of(view);
    // The anchors span the full canvas width, so the zero in sizeDelta means "as wide as the
    // canvas"; only the height is fixed.
    vr->anchorMin = {0, 1};
    vr->anchorMax = {1, 1};
    vr->pivot = {0.5f, 1};
    vr->sizeDelta = {0, k.row};
    vr->SetAnchoredPosition({0, -y});
    MakeImage(view->transform(), "Panel", "", Center, {0, 0}, {0, 0}, kRowPanel)->raycastTarget = false;
    // Child 0 is the panel just made, so nothing may be added to the view before it.
    Fill(view->transform()->GetChild(0)->gameObject());
    // The glow lies between the panel and the items, so it shows behind the chosen one.
    UIImage* glow = MakeImage(view->transform(), "Chosen", "", Center, {0, 0}, {0, 0}, kChosenGlow);
    glow->raycastTarget = false;
    auto* frame = glow->gameObject()->AddComponent<ChosenFrame>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;

    GameObject* content = MakeObject(view->transform(), k.title + " Content");
    // The content starts with no width and is pinned by its top left corner, so the fitter below
    // widens it to the right as items are added.
    RectTransform* cr = Place(content, TopLeft, {0, 0}, {0, k.row}, {0, 1});
    auto* h = content->AddComponent<HorizontalLayoutGroup>();
    h->spacing = c.spacing;
    h->padding = RectOffset{c.padLeft, c.padLeft, c.rowPad, 0};
    content->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = cr;
    for (size_t i = 0; i < k.items.size(); ++i) BuildItem(content->transform(), k, k.items[i], (int)i);
    // The frame gets its list only here because the glow has to be created before the content to
    // be drawn behind it.
    frame->list = content;
    // Callers get the content, whose children are the items, and not the view around it.
    return content;
}
}  // namespace

void GameScenes::BuildShop() {
    Transform* canvas = BuildSkyScreen(kPaperBackdrop);

    // Built inactive so its lists are in place when it wakes.
    GameObject* shopObj = GameObject::Create("Shop");
    shopObj->SetActive(false);
    auto* shop = shopObj->AddComponent<Shop>();

    MakeButton(canvas, "HomeButton", "btn_home", TopLeft, {110, -125}, {150, 150}, [shop] { shop->homeClick(); });
    MakeText(canvas, "Title", "Shop", 80, kInk, Top, {0, -125}, {500, 120});
    UIImage* box = MakeImage(canvas, "Balance", "pill", TopRight, {-190, -125}, {300, 100}, Color{1, 1, 1, 0.85f});
    box->raycastTarget = false;
    MakeImage(box->transform(), "Star", "star", Left, {50, 0}, {80, 80})->raycastTarget = false;
    shop->txtTotalStar = MakeText(box->transform(), "txtTotalStar", "", 52, kInk, Center, {30, 2}, {200, 90});

    ShopCatalog c = ShopCatalog::Load();
    float top = c.top;
    for (const ShopCatalog::Kind& k : c.kinds) {
        GameObject* list = Row(canvas, c, k, top);
        if (k.kind == "glass")
            shop->GlassesContent = list;
        else if (k.kind == "pen")
            shop->PencilsContent = list;
        else if (k.kind == "color")
            shop->ColorsContent = list;
        else if (k.kind == "background")
            shop->BackgroundsContent = list;
        top += c.label + k.row + c.gap;
    }
    shopObj->SetActive(true);
}
