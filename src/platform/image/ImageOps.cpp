/*
 * Resamples pictures and finds a centred square. StretchedAsDrawn flips the source into a top-down
 * surface, lets SDL stretch it linearly and flips the result back; Scaled samples each target
 * pixel by its fraction of the size and is the fallback when SDL fails.
 */
#include "platform/image/ImageOps.h"

#include <SDL.h>

#include <cstring>

Image ImageOps::Scaled(const Image& source, int tw, int th) {
    Image out(tw, th);
    // For tw = 4 the columns sample at 0, 0.25, 0.5 and 0.75 of the source width.
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) out.SetPixel(x, y, source.GetPixelBilinear((float)x / tw, (float)y / th));
    return out;
}

Image ImageOps::StretchedAsDrawn(const Image& source, int tw, int th) {
    const int w = source.Width(), h = source.Height();
    if (source.Empty() || tw <= 0 || th <= 0) return {};
    if (w == tw && h == th) return source;
    // The renderer's pictures run top-down; the stretch samples from the top row, so it works on them that way.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_RGBA32);
    Image out;
    if (from && to) {
        const uint8_t* src = source.Data().data();
        for (int y = 0; y < h; ++y)
            std::memcpy((uint8_t*)from->pixels + (size_t)y * from->pitch, src + (size_t)(h - 1 - y) * w * 4,
                        (size_t)w * 4);
        if (SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0) {
            out = Image(tw, th);
            uint8_t* dst = out.Data().data();
            for (int y = 0; y < th; ++y)
                std::memcpy(dst + (size_t)(th - 1 - y) * tw * 4, (uint8_t*)to->pixels + (size_t)y * to->pitch,
                            (size_t)tw * 4);
        }
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    // Still empty if a surface could not be made or the stretch failed.
    return out.Empty() ? Scaled(source, tw, th) : out;
}

void ImageOps::CentredSquare(int w, int h, int& y, int& side) {
    // 1080 x 1920 gives side 1080 and y 420.
    side = w;
    y = (h - w) / 2;
}
