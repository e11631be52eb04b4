#pragma once
/// A cup skin of the shop: chosen, it becomes the cups' look, and its three faces the cups' faces.
#include <string>

#include "platform/image/Image.h"
#include "shop/ItemButton.h"

class GlassButton : public ItemButton {
public:
    /// The picture last written to the store by this item.
    Image texture;
    /// Face pictures of the item view, by position, and the files the cups read them from.
    static constexpr int kHappyFace = 2, kSadFace = 3, kSurprisedFace = 4;

    void ButtonClick() override;
    /// Writes one face picture as a PNG file into the private data folder, replacing the file there.
    void SaveTextureToFile(const Image* textureToSave, const std::string& fileName);

protected:
    const char* Kind() const override { return "glass"; }
    int& Chosen(ShopData& d) const override;
    void HideBoughtMarks() override;
};
