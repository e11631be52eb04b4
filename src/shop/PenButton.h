#pragma once
/// A pencil of the shop: chosen, it becomes the pencil that follows the finger.
#include "platform/image/Image.h"
#include "shop/ItemButton.h"

class PenButton : public ItemButton {
public:
    /// The picture last written to the store by this item.
    Image texture;
    /// The ink of the lines this pencil draws, "#RRGGBB" (empty: the game's own ink).
    std::string ink;
    void ButtonClick() override;

protected:
    const char* Kind() const override { return "pen"; }
    int& Chosen(ShopData& d) const override;
};
