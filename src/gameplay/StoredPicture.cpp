/*
 * Turns stored picture text into a sprite by undoing the Base64 and then decoding the image,
 * giving null when either step fails or nothing is stored.
 */
#include "gameplay/StoredPicture.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/image/Base64.h"
#include "platform/image/Image.h"
#include "platform/render/Sprite.h"
#include "platform/storage/PlayerPrefs.h"

namespace StoredPicture {
std::shared_ptr<Sprite> Load(const char* key, Vector2 pivot, const std::string& warningIfBad, int maxSide) {
    // A missing key returns quietly; the warning is kept for data that does not decode.
    if (!PlayerPrefs::HasKey(key)) return nullptr;
    std::vector<uint8_t> bytes;
    Image img;
    if (Base64::Decode(PlayerPrefs::GetString(key), bytes) && ImageCodec::Decode(bytes, img, maxSide))
        return Sprite::FromImage(img, pivot, 100);
    Debug::LogWarning(warningIfBad);
    return nullptr;
}
}  // namespace StoredPicture
