#pragma once
/// A picture the shop stored in the player state store (picture text: Base64 of a PNG) as a sprite of 100 image
/// pixels per world unit: the chosen cup, pencil and background.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/image/ImageCodec.h"

class Sprite;

namespace StoredPicture {
/// The sprite of the picture under key; null when the key is absent, and null with warningIfBad logged when
/// it does not read, so that the caller keeps its own picture.
std::shared_ptr<Sprite> Load(const char* key, Vector2 pivot, const std::string& warningIfBad,
                             int maxSide = ImageCodec::kSpriteMaxSide);
}  // namespace StoredPicture
