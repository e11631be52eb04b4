#include "shop/PenButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "shop/Shop.h"
#include "state/Keys.h"

int& PenButton::Chosen(ShopData& d) const { return d.selectedPen; }

void PenButton::ButtonClick() {
    Debug::Log("Pressed button click:");
    Shop* shop = Shop::instance.get();
    if (!shop) return;
    if (Owned()) {
        StorePicture(texture, Keys::pen);
        if (ink.empty())
            PlayerPrefs::DeleteKey(Keys::penColor);
        else
            PlayerPrefs::SetString(Keys::penColor, ink);
        MarkChosen(*shop);
        shop->SaveData();
        return;
    }
    if (shop->balance < price) {
        shop->NotEnoughStars(price);
        return;
    }
    Debug::Log("Possible buy:");
    Buy(*shop);
}
