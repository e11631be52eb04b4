/*
 * A click on an owned colour stores its hex text, moves the choose marks and saves the record; a
 * click on one not owned only tries to buy it, so choosing takes another click.
 */
#include "shop/ColorButton.h"

#include "platform/image/ColorText.h"
#include "platform/storage/PlayerPrefs.h"
#include "shop/Shop.h"
#include "state/Keys.h"

int& ColorButton::Chosen(ShopData& d) const { return d.selectedColor; }

std::string ColorButton::ColorToHexadecimal(Color color) { return ColorText::ToHexRGB(color); }

void ColorButton::ButtonClick() {
    Shop* shop = Shop::instance.get();
    if (!shop) return;
    if (!Owned()) {
        BuyIfAffordable(*shop);
        return;
    }
    PlayerPrefs::SetString(Keys::color, ColorToHexadecimal(MainColor));
    MarkChosen(*shop);
    shop->SaveData();
}
