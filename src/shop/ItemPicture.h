#pragma once
/// A picture in the shop that stays readable: its pixels are kept for writing it into the store or a file.
#include <memory>

#include "platform/core/Component.h"
#include "platform/image/Image.h"

class ItemPicture : public Component {
public:
    Image image;
    /// Keeps `picture` and shows it on this object's UI image, proportions kept.
    void Show(Image picture);
    /// The readable picture of an object; none when it has no ItemPicture or an empty one.
    static const Image* Of(Transform* t);
};
