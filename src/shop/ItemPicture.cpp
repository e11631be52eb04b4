/*
 * Keeps an image's pixels next to the sprite made from them, so they can be encoded later. Showing
 * an empty picture clears the UI image.
 */
#include "shop/ItemPicture.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UIImage.h"

void ItemPicture::Show(Image picture) {
    image = std::move(picture);
    if (auto* ui = GetComponent<UIImage>()) {
        ui->sprite = image.Empty() ? nullptr : Sprite::FromImage(image, {0.5f, 0.5f});
        ui->preserveAspect = true;
    }
}

// The pointer leads into the component itself, so use it before the picture is replaced or the
// component goes away.
const Image* ItemPicture::Of(Transform* t) {
    if (!t) return nullptr;
    auto* p = t->gameObject()->GetComponent<ItemPicture>();
    return p && !p->image.Empty() ? &p->image : nullptr;
}
