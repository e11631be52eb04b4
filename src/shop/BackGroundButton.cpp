#include "shop/BackGroundButton.h"

#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "shop/ItemPicture.h"
#include "shop/Shop.h"
#include "state/Keys.h"

int& BackGroundButton::Chosen(ShopData& d) const { return d.selectedBackGround; }

void BackGroundButton::ButtonClick() {
    Shop* shop = Shop::instance.get();
    if (!shop) return;
    if (Owned()) {
        if (const Image* picture = ItemPicture::Of(transform())) {
            texture = *picture;
            std::string text = PictureText(texture);
            if (!text.empty()) PlayerPrefs::SetString(Keys::background, text);
        }
        MarkChosen(*shop);
        shop->SaveData();
        return;
    }
    if (shop->balance < price) {
        shop->NotEnoughStars();
        return;
    }
    Buy(*shop);
}
