/*
 * A click on an owned background stores its picture and makes it the chosen one; a click on one
 * not owned only tries to buy it.
 */
#include "shop/BackGroundButton.h"

#include "platform/core/GameObject.h"
#include "shop/Shop.h"
#include "state/Keys.h"

int& BackGroundButton::Chosen(ShopData& d) const { return d.selectedBackGround; }

void BackGroundButton::ButtonClick() {
    Shop* shop = Shop::instance.get();
    if (!shop) return;
    if (Owned()) {
        StorePicture(texture, Keys::background);
        MarkChosen(*shop);
        // MarkChosen changes the record in memory only; this writes it.
        shop->SaveData();
        return;
    }
    BuyIfAffordable(*shop);
}
