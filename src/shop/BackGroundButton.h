#pragma once
/// A background of the shop: chosen, it is shown behind every level.
#include "platform/image/Image.h"
#include "shop/ItemButton.h"

class BackGroundButton : public ItemButton {
public:
    /// The picture last written to the store by this item.
    Image texture;
    void ButtonClick() override;

protected:
    const char* Kind() const override { return "background"; }
    int& Chosen(ShopData& d) const override;
};
