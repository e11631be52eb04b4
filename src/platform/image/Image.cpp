/*
 * Stores pixels as bytes and converts to and from float colours on access. SetPixel and the
 * filling constructor go through ToByte, GetPixel divides by 255, and GetPixelBilinear blends four
 * GetPixel results at positions worked out by Split. A picture refused by the constructor stays 0
 * x 0, which the two readers answer with a clear colour and SetPixel ignores.
 */
#include "platform/image/Image.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace {
// 16384 x 16384: far beyond any picture the game makes, small enough to allocate.
constexpr uint64_t kMaxPixels = 16384ull * 16384ull;

uint8_t ToByte(float c) {
    if (!(c > 0)) return 0;  // also NaN
    if (c >= 1) return 255;
    return static_cast<uint8_t>(std::nearbyint(c * 255.0f));
}

// Splits a sample coordinate into the lower texel, the next one and the weight of the next one.
void Split(float p, int size, int& lo, int& hi, float& t) {
    // Written as a negation so that NaN also becomes 0.
    if (!(p > 0)) p = 0;
    if (p > static_cast<float>(size - 1)) p = static_cast<float>(size - 1);
    lo = static_cast<int>(std::floor(p));
    // On the last texel both indices are the same: with size 4, p = 3 gives 3, 3 and weight 0,
    // while 1.25 gives 1, 2 and 0.25.
    hi = std::min(lo + 1, size - 1);
    t = p - static_cast<float>(lo);
}
}  // namespace

Image::Image(int width, int height, Color fill) {
    if (width <= 0 || height <= 0) return;
    // Widened before multiplying, since the product of two large ints could overflow.
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPixels) {
        Debug::LogError("image of " + std::to_string(width) + "x" + std::to_string(height) +
                        " is too large; left empty");
        return;
    }
    _width = width;
    _height = height;
    _pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);  // zero: transparent black
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    if (px[0] == 0 && px[1] == 0 && px[2] == 0 && px[3] == 0) return;
    // Copying bytes instead of shifting keeps the R, G, B, A order whatever the machine's byte
    // order.
    uint32_t word;
    std::memcpy(&word, px, 4);
    for (size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], &word, 4);
}

Color Image::GetPixel(int x, int y) const {
    if (Empty()) return Color::clear();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

Color Image::GetPixelBilinear(float u, float v) const {
    if (Empty()) return Color::clear();
    int x0, x1, y0, y1;
    float tx, ty;
    // With width 4, u = 0.5 gives 1.5, halfway between texels 1 and 2.
    Split(u * static_cast<float>(_width) - 0.5f, _width, x0, x1, tx);
    Split(v * static_cast<float>(_height) - 0.5f, _height, y0, y1, ty);
    Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x1, y0), tx);
    Color top = Color::Lerp(GetPixel(x0, y1), GetPixel(x1, y1), tx);
    return Color::Lerp(bottom, top, ty);
}
