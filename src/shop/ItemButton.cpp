#include "shop/ItemButton.h"

#include "platform/core/GameObject.h"
#include "platform/image/Base64.h"
#include "platform/image/ImageCodec.h"
#include "platform/storage/PlayerPrefs.h"
#include "shop/ItemPicture.h"
#include "shop/Shop.h"

// This position is what purchases and choices are saved as, so reordering a list's children
// changes which items an existing record refers to.
int ItemButton::GetMyID() const {
    Shop* shop = Shop::instance.get();
    GameObject* list = shop ? shop->ListOf(Kind()) : nullptr;
    if (!list || transform()->parent() != list->transform()) return -1;
    for (int i = 0; i < list->transform()->childCount(); ++i)
        if (list->transform()->GetChild(i) == transform()) return i;
    return -1;
}

// An item without a for-sale mark counts as not owned.
bool ItemButton::Owned() const {
    Transform* mark = transform()->GetChild(kForSaleMark);
    return mark && !mark->gameObject()->activeSelf();
}

void ItemButton::ShowMark(Transform* item, int position, bool shown) {
    if (Transform* t = item ? item->GetChild(position) : nullptr) t->gameObject()->SetActive(shown);
}

void ItemButton::Buy(Shop& shop) {
    // A purchase that could not be saved leaves the marks as they were.
    if (!shop.BuyItem(Kind(), price, GetMyID())) return;
    ShowMark(transform(), kForSaleMark, false);
    ShowMark(transform(), kChooseMark, true);
    HideBoughtMarks();
}

void ItemButton::BuyIfAffordable(Shop& shop) {
    if (shop.balance < price) {
        shop.NotEnoughStars(price);
        return;
    }
    Buy(shop);
}

int ItemButton::LockHolderOf(const std::string& kind) { return kind == "glass" ? kCupLockHolder : kLockHolder; }

void ItemButton::ShowLock(Transform* item, const std::string& kind, bool shown) {
    if (Transform* holder = item ? item->GetChild(LockHolderOf(kind)) : nullptr) ShowMark(holder, 0, shown);
}

void ItemButton::HideBoughtMarks() { ShowLock(transform(), Kind(), false); }

Transform* ItemButton::MarkChosen(Shop& shop) {
    GameObject* list = shop.ListOf(Kind());
    int& chosen = Chosen(shop.shopdata);
    Transform* previous = list ? list->transform()->GetChild(chosen) : nullptr;
    // The old item's mark is shown before this one's is hidden, so clicking the item already
    // chosen still ends with its mark hidden.
    ShowMark(previous, kChooseMark, true);
    ShowMark(transform(), kChooseMark, false);
    // Overwrites the record's field through the reference, which is why the previous item is
    // looked up first. The caller has to save the record afterwards.
    chosen = GetMyID();
    return previous;
}

std::string ItemButton::PictureText(const Image& image) {
    std::vector<uint8_t> png = ImageCodec::EncodePNG(image);
    return png.empty() ? std::string() : Base64::Encode(png);
}

void ItemButton::StorePicture(Image& texture, const char* key) {
    const Image* picture = ItemPicture::Of(transform());
    if (!picture) return;
    texture = *picture;
    std::string text = PictureText(texture);
    if (!text.empty()) PlayerPrefs::SetString(key, text);
}
