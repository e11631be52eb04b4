#include "platform/image/ImageOps.h"

Image ImageOps::Scaled(const Image& source, int tw, int th) {
    Image out(tw, th);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) out.SetPixel(x, y, source.GetPixelBilinear((float)x / tw, (float)y / th));
    return out;
}

void ImageOps::CentredSquare(int w, int h, int& y, int& side) {
    side = w;
    y = (h - w) / 2;
}
