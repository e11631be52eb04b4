#pragma once
/// An RGBA8 picture in memory with rows stored bottom-up: row 0 is the bottom row, as in screen captures.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

class Image {
public:
    Image() = default;
    /// A width x height picture filled with `fill`; a side of 0 or less gives an empty picture, and so does one of
    /// more than 16384 × 16384 pixels (with an error in the log).
    Image(int width, int height, Color fill = Color::clear());

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }
    /// Four bytes per pixel (R, G, B, A), rows bottom-up, no padding.
    std::vector<uint8_t>& Data() { return _pixels; }
    const std::vector<uint8_t>& Data() const { return _pixels; }

    /// (x, y) counts from the lower-left pixel; coordinates outside are clamped to the edge.
    Color GetPixel(int x, int y) const;
    /// Writes outside the picture are ignored. Channels are clamped to 0..1.
    void SetPixel(int x, int y, Color color);
    /// Bilinear sample at normalised (u, v): (0, 0) is the lower-left corner of the picture and (1, 1) the
    /// upper-right. The sampled point is px = u * width - 0.5, py = v * height - 0.5 in texel units, so texel
    /// centres sit at half-integers of u * width; points beyond the outer texel centres take the edge texels.
    Color GetPixelBilinear(float u, float v) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};
