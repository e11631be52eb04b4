#include "platform/render/MeshPicture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"

namespace MeshPicture {
std::shared_ptr<Texture> Make(const std::vector<Graphics::Vertex>& verts, const std::vector<int>& indices, int& left,
                              int& bottom) {
    SDL_Renderer* r = RenderSystem::renderer();
    if (!r || verts.empty() || indices.empty() || SDL_RenderIsClipEnabled(r)) return nullptr;
    float x0 = verts[0].pos.x, x1 = x0, y0 = verts[0].pos.y, y1 = y0;
    for (const Graphics::Vertex& v : verts) {
        x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
        y0 = std::min(y0, v.pos.y), y1 = std::max(y1, v.pos.y);
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return nullptr;
    // A pixel of room on every side, and whole pixels: the mesh moves by whole pixels only, so its triangles
    // cover the same pixels in the picture as in the frame.
    left = (int)std::floor(x0) - 1;
    bottom = (int)std::floor(y0) - 1;
    const int w = (int)std::ceil(x1) + 2 - left, h = (int)std::ceil(y1) + 2 - bottom;
    const int frameW = RenderSystem::frameWidth(), frameH = RenderSystem::frameHeight();
    if (w <= 0 || h <= 0 || (long)w * h > kMaxPixels || left < 0 || bottom < 0 || left + w > frameW ||
        bottom + h > frameH)
        return nullptr;
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // Drawing flips y by the frame's height: shifted so that the picture's rows take the mesh's.
    std::vector<Graphics::Vertex> shifted = verts;
    const float dx = (float)-left, dy = (float)(frameH - h - bottom);
    for (Graphics::Vertex& v : shifted) v.pos = {v.pos.x + dx, v.pos.y + dy};
    Graphics::DrawTriangles(nullptr, shifted, indices);
    std::vector<uint8_t> top((size_t)w * h * 4);
    const bool read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4) == 0;
    SDL_SetRenderTarget(r, before);
    SDL_DestroyTexture(target);
    if (!read) {
        Debug::LogWarning(std::string("MeshPicture: cannot read a mesh's picture back (") + SDL_GetError() +
                          "); drawing it as triangles");
        return nullptr;
    }
    // Blended onto clear, each pixel holds its colour times the coverage built up (alpha): divided back out, the
    // picture blends over the frame as the triangles did.
    Image picture(w, h);
    uint8_t* out = picture.Data().data();
    for (int row = 0; row < h; ++row) {
        const uint8_t* from = top.data() + (size_t)(h - 1 - row) * w * 4;
        uint8_t* to = out + (size_t)row * w * 4;
        for (int i = 0; i < w; ++i, from += 4, to += 4) {
            const int a = from[3];
            for (int c = 0; c < 3; ++c) to[c] = a ? (uint8_t)std::min(255, (from[c] * 255 + a / 2) / a) : 0;
            to[3] = (uint8_t)a;
        }
    }
    return Texture::FromImage(picture);
}

void Draw(const Texture& picture, int left, int bottom) {
    const float x0 = (float)left, y0 = (float)bottom, x1 = x0 + (float)picture.width(),
                y1 = y0 + (float)picture.height();
    const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Graphics::DrawQuad(&picture, {0, 0, (float)picture.width(), (float)picture.height()}, corners, Color::white());
}
}  // namespace MeshPicture
