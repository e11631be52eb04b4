#include "shop/GlassButton.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/image/ImageCodec.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/FileIO.h"
#include "shop/ItemPicture.h"
#include "shop/Shop.h"
#include "state/Keys.h"

int& GlassButton::Chosen(ShopData& d) const { return d.selectedGlass; }

void GlassButton::HideBoughtMarks() {
    ShowMark(transform(), kCupSaleMark, false);
    ItemButton::HideBoughtMarks();
}

void GlassButton::ButtonClick() {
    Debug::Log("Pressed button click:");
    Shop* shop = Shop::instance.get();
    if (!shop) return;
    if (!Owned()) {
        Debug::Log("Balanace money:" + std::to_string(shop->balance));
        if (shop->balance < price) {
            Debug::Log("not Possible buy:");
            shop->NotEnoughStars(price);
            return;
        }
        Debug::Log("Possible buy:");
        Buy(*shop);
        return;
    }
    StorePicture(texture, Keys::glass);
    SaveTextureToFile(ItemPicture::Of(transform()->GetChild(kHappyFace)), "Happy.png");
    SaveTextureToFile(ItemPicture::Of(transform()->GetChild(kSadFace)), "Sad.png");
    SaveTextureToFile(ItemPicture::Of(transform()->GetChild(kSurprisedFace)), "Surprize.png");
    Transform* previous = MarkChosen(*shop);
    ShowMark(transform(), kCupSaleMark, false);
    if (Transform* mark = previous ? previous->GetChild(kChooseMark) : nullptr)
        Debug::Log("object name:" + mark->gameObject()->name);
    shop->SaveData();
}

void GlassButton::SaveTextureToFile(const Image* textureToSave, const std::string& fileName) {
    if (!textureToSave || textureToSave->Empty()) {
        Debug::LogError("No texture to save.");
        return;
    }
    std::vector<uint8_t> png = ImageCodec::EncodePNG(*textureToSave);
    std::string path = Application::persistentDataPath() + "/" + fileName;
    // An empty encoding ends the test before the write, so the file already there is not replaced
    // by an empty one.
    if (png.empty() || !FileIO::WriteAllBytes(path, png)) {
        Debug::LogError("Error saving texture: " + std::string(png.empty() ? "the picture could not be encoded"
                                                                           : "the file could not be written"));
        return;
    }
    Debug::Log("Saved texture to: " + path);
}
