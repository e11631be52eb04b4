#include "platform/render/BackdropCache.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {
struct Cache {
    std::vector<uint64_t> now, before;  // the signature so far after each draw: this frame's, the last signed frame's
    std::vector<int> steady;            // frames in a row each of those has stayed the same
    bool signedNow = false;             // `now` belongs to the frame being drawn
    SDL_Texture* picture = nullptr;
    int w = 0, h = 0;
    uint32_t format = 0;
    int held = 0;          // draws the picture holds
    uint64_t heldSig = 0;  // the signature so far after the last of them, when the picture was made
};
Cache g_cache;

// Keeps the picture a target of the frame's size and format; false when it cannot be made.
bool FitPicture(SDL_Renderer* r, int w, int h, uint32_t format) {
    Cache& c = g_cache;
    if (c.picture && c.w == w && c.h == h && c.format == format) return true;
    if (c.picture) SDL_DestroyTexture(c.picture);
    c.picture = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
    c.held = 0;
    if (!c.picture) {
        Debug::LogWarning(std::string("BackdropCache: no picture of the frame's size (") + SDL_GetError() +
                          "); every draw is made each frame");
        return false;
    }
    SDL_SetTextureBlendMode(c.picture, SDL_BLENDMODE_NONE);
    c.w = w;
    c.h = h;
    c.format = format;
    return true;
}

void Clear(SDL_Renderer* r, uint8_t red, uint8_t green, uint8_t blue) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, red, green, blue, 255);
    SDL_RenderClear(r);
}
}  // namespace

void BackdropCache::BeginSigning() {
    g_cache.now.clear();
    g_cache.signedNow = true;
}

void BackdropCache::Signed(uint64_t soFar) {
    if (g_cache.signedNow) g_cache.now.push_back(soFar);
}

int BackdropCache::Start(SDL_Renderer* renderer, SDL_Texture* frame, int w, int h, uint32_t format, uint8_t r,
                         uint8_t g, uint8_t b, const std::function<void(int)>& drawFirst) {
    Cache& c = g_cache;
    const bool known = c.signedNow;
    c.signedNow = false;
    SDL_SetRenderTarget(renderer, frame);
    if (!known) {
        // Nothing says what this frame's draws look like: it is drawn in full (the picture waits for a signed one).
        Clear(renderer, r, g, b);
        return 0;
    }
    // The signature so far after draw i covers every draw up to i, so the draws that stayed the same are a run
    // from the first one.
    const size_t n = c.now.size();
    c.steady.resize(n, 0);
    for (size_t i = 0; i < n; ++i) c.steady[i] = i < c.before.size() && c.before[i] == c.now[i] ? c.steady[i] + 1 : 0;
    c.before = c.now;
    int settled = 0;
    while ((size_t)settled < n && c.steady[(size_t)settled] >= kSettleFrames) ++settled;
    if (c.held > 0 &&
        ((size_t)c.held > n || c.now[(size_t)c.held - 1] != c.heldSig || c.w != w || c.h != h || c.format != format))
        c.held = 0;
    if (settled > c.held && FitPicture(renderer, w, h, format)) {
        SDL_SetRenderTarget(renderer, c.picture);
        Clear(renderer, r, g, b);
        drawFirst(settled);
        SDL_SetRenderTarget(renderer, frame);
        c.held = settled;
        c.heldSig = c.now[(size_t)settled - 1];
    }
    if (c.held == 0) {
        Clear(renderer, r, g, b);
        return 0;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, c.picture, nullptr, nullptr);
    return c.held;
}

void BackdropCache::EndFrame() { g_cache.signedNow = false; }

int BackdropCache::held() { return g_cache.held; }

void BackdropCache::Release() {
    if (g_cache.picture) SDL_DestroyTexture(g_cache.picture);
    g_cache = Cache{};
}
