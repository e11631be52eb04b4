#include "shop/PenButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "shop/ItemPicture.h"
#include "shop/Shop.h"
#include "state/Keys.h"

int& PenButton::Chosen(ShopData& d) const { return d.selectedPen; }

void PenButton::ButtonClick() {
    Debug::Log("Pressed button click:");
    Shop* shop = Shop::instance.get();
    if (!shop) return;
    if (Owned()) {
        if (const Image* picture = ItemPicture::Of(transform())) {
            texture = *picture;
            std::string text = PictureText(texture);
            if (!text.empty()) PlayerPrefs::SetString(Keys::pen, text);
        }
        MarkChosen(*shop);
        shop->SaveData();
        return;
    }
    if (shop->balance < price) {
        shop->NotEnoughStars();
        return;
    }
    Debug::Log("Possible buy:");
    Buy(*shop);
}
