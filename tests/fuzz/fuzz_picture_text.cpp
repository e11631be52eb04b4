// Picture texts from the store ("pen", "glass", "background"): Base64, then the image decoder.
#include <vector>

#include "FuzzTarget.h"
#include "platform/image/Base64.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    std::vector<uint8_t> bytes;
    // Text that is not Base64 is fed to the decoder as it is, so the picture formats get fuzzed too.
    if (!Base64::Decode(Fuzz::Text(data, size), bytes)) bytes.assign(data, data + size);
    Image image;
    if (ImageCodec::Decode(bytes, image, ImageCodec::kBackgroundMaxSide) &&
        (image.Width() > ImageCodec::kBackgroundMaxSide || image.Height() > ImageCodec::kBackgroundMaxSide))
        __builtin_trap();
    return 0;
}
