/*
 * A click on an owned pencil stores its picture, moves the choose marks and saves the record.
 * Otherwise it buys the pencil if the balance covers the price, or has the shop report too few
 * stars.
 */
#include "shop/PenButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shop/Shop.h"
#include "state/Keys.h"

int& PenButton::Chosen(ShopData& d) const { return d.selectedPen; }

void PenButton::ButtonClick() {
    Debug::Log("Pressed button click:");
    Shop* shop = Shop::instance.get();
    if (!shop) return;
    if (Owned()) {
        StorePicture(texture, Keys::pen);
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
