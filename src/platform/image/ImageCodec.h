#pragma once
/// Turns PNG and JPEG bytes into Images and back.
#include <cstdint>
#include <vector>

#include "platform/image/Image.h"

class ImageCodec {
public:
    /// Decodes PNG or JPEG into RGBA rows bottom-up; junk gives false, a log line and an empty image.
    static bool Decode(const std::vector<uint8_t>& bytes, Image& out);
    /// The same without a log line on failure: safe to call from worker threads.
    static bool DecodeQuiet(const std::vector<uint8_t>& bytes, Image& out);
    /// Empty on failure (logged).
    static std::vector<uint8_t> EncodePNG(const Image& image);
    /// Quality 1..100 (clamped); alpha is dropped. Empty on failure (logged).
    static std::vector<uint8_t> EncodeJPG(const Image& image, int quality);
};
