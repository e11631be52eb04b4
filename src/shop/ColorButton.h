#pragma once
/// A water colour of the shop: chosen, it colours the water of the levels and of the menu.
#include <string>

#include "platform/core/Math.h"
#include "shop/ItemButton.h"

class ColorButton : public ItemButton {
public:
    /// The water colour this item stands for, set with the scene.
    Color MainColor{0.157f, 0.745f, 0.953f, 1};
    void ButtonClick() override;
    /// "#RRGGBB": each channel clamped to 0..1, scaled to 255 and rounded to the nearest byte, halves to even.
    static std::string ColorToHexadecimal(Color color);

protected:
    const char* Kind() const override { return "color"; }
    int& Chosen(ShopData& d) const override;
};
