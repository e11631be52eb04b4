#pragma once
/// Turns PNG and JPEG bytes into Images and back.
#include <cstdint>
#include <vector>

#include "platform/image/Image.h"

class ImageCodec {
public:
    /// Largest side, in pixels, a picture may declare for each use; larger ones are refused unread.
    static constexpr int kPreviewMaxSide = 1024;     // level previews
    static constexpr int kSpriteMaxSide = 2048;      // cup faces, pencils, the game's own art
    static constexpr int kBackgroundMaxSide = 4096;  // chosen backgrounds

    /// Decodes PNG or JPEG into RGBA rows bottom-up. The size the header declares (PNG IHDR, JPEG SOF)
    /// is checked against maxSide before any pixel is decoded. Junk, another format or a picture too
    /// large gives false, a log line and an empty image.
    static bool Decode(const std::vector<uint8_t>& bytes, Image& out, int maxSide = kSpriteMaxSide);
    /// The same without a log line on failure: safe to call from worker threads.
    static bool DecodeQuiet(const std::vector<uint8_t>& bytes, Image& out, int maxSide = kSpriteMaxSide);
    /// Width and height from a PNG or JPEG header without decoding; false for anything else.
    static bool ReadSize(const std::vector<uint8_t>& bytes, int& width, int& height, bool& isPng);
    /// Frees what the decoder keeps for the calling thread (its error text); call before a worker thread ends.
    static void ReleaseThreadState();
    /// Empty on failure (logged).
    static std::vector<uint8_t> EncodePNG(const Image& image);
    /// A PNG that decodes as fast as a PNG can, for art packed once and decoded at every start: rows unfiltered
    /// (the rasteriser's filters made the full-window sky decode 2.5 times slower) and deflated as small as zlib
    /// goes, without alpha when every pixel is opaque. Slow to write. Empty on failure (logged).
    static std::vector<uint8_t> EncodeArtPNG(const Image& image);
    /// Quality 1..100 (clamped); alpha is dropped. Empty on failure (logged).
    static std::vector<uint8_t> EncodeJPG(const Image& image, int quality);
};
