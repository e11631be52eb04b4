#include "platform/render/Graphics.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"

namespace {
Uint8 DrawByte(float v) { return (Uint8)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(Color c) { return {DrawByte(c.r), DrawByte(c.g), DrawByte(c.b), DrawByte(c.a)}; }
float FlipY(float y) { return (float)RenderSystem::frameHeight() - y; }
std::vector<SDL_Vertex> g_scratch;
std::vector<int> g_indices;
bool g_signing = false;
uint64_t g_signature = 0;
// While signing: the clip the drawing would have set, so that what it would not draw is not signed either.
bool g_signClipOn = false;
SDL_Rect g_signClip{};
constexpr uint64_t kFnvOffset = 1469598103934665603ull, kFnvPrime = 1099511628211ull;
void SignInt(int64_t v) { Graphics::Sign(&v, sizeof v); }
void SignColor(Color c) { SignInt(ToSdl(c).r | ToSdl(c).g << 8 | ToSdl(c).b << 16 | (int64_t)ToSdl(c).a << 24); }
void SignTexture(const Texture* t) { SignInt(t ? (int64_t)t->serial() : -1); }

bool SoftwareRenderer(SDL_Renderer* r) {
    static SDL_Renderer* known = nullptr;
    static bool software = false;
    if (r != known) {
        SDL_RendererInfo info{};
        software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        known = r;
    }
    return software;
}

// The software renderer reads two triangles in a row that share two corners as a rectangle, with a loose test
// that also takes in fan triangles (round joins, caps) and draws them wrongly. A degenerate triangle on a vertex
// of its own after each triangle keeps every triangle apart.
void Submit(SDL_Renderer* r, SDL_Texture* tex, std::vector<SDL_Vertex>& v, const int* idx, int count,
            bool keepRectangles) {
    if (keepRectangles || !SoftwareRenderer(r)) {
        SDL_RenderGeometry(r, tex, v.data(), (int)v.size(), idx, count);
        return;
    }
    const int lone = (int)v.size();
    v.push_back({{-1, -1}, {0, 0, 0, 0}, {0, 0}});
    g_indices.clear();
    for (int i = 0; i + 2 < count; i += 3)
        g_indices.insert(g_indices.end(), {idx[i], idx[i + 1], idx[i + 2], lone, lone, lone});
    // It also truncates corners to whole pixels; half a pixel more makes that a rounding.
    for (SDL_Vertex& q : v) q.position = {q.position.x + 0.5f, q.position.y + 0.5f};
    SDL_RenderGeometry(r, tex, v.data(), (int)v.size(), g_indices.data(), (int)g_indices.size());
}

// How far (pixels) the corners of a quad drawn as an upright rectangle may lie from upright.
constexpr float kUprightPixels = 0.25f;

// A quad wholly outside the frame, or outside the clip, draws nothing; the software renderer would still scale
// and blend it into a scratch picture first (a scrolled list's rows below the screen or under its edge, say).
bool OutsideFrame(SDL_Renderer* r, const SDL_Vertex v[4]) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    if (x1 <= 0 || y1 <= 0 || x0 >= (float)RenderSystem::frameWidth() || y0 >= (float)RenderSystem::frameHeight())
        return true;
    SDL_Rect clip;
    if (g_signing) {
        if (!g_signClipOn) return false;
        clip = g_signClip;
    } else {
        if (!r || !SDL_RenderIsClipEnabled(r)) return false;
        SDL_RenderGetClipRect(r, &clip);
    }
    return x1 <= (float)clip.x || y1 <= (float)clip.y || x0 >= (float)(clip.x + clip.w) ||
           y0 >= (float)(clip.y + clip.h);
}
}  // namespace

namespace Graphics {
SDL_Renderer* renderer() { return RenderSystem::renderer(); }

void DrawQuad(const Texture* tex, Rect uv, const Vector2 corners[4], Color tint) {
    SDL_Renderer* r = renderer();
    if (!r || !corners) return;
    if (g_signing) {
        // A quad the drawing would leave out changes nothing on screen (a scrolled list's rows below it).
        SDL_Vertex v[4]{};
        for (int i = 0; i < 4; ++i) v[i].position = {corners[i].x, FlipY(corners[i].y)};
        if (ToSdl(tint).a == 0 || OutsideFrame(r, v)) return;
        SignTexture(tex);
        for (float f : {uv.x, uv.y, uv.width, uv.height}) SignPixels(f);
        for (int i = 0; i < 4; ++i) SignPixels(corners[i].x), SignPixels(corners[i].y);
        SignColor(tint);
        return;
    }
    SDL_Texture* native = nullptr;
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (tex) {
        native = tex->native();
        if (!native || tex->width() <= 0 || tex->height() <= 0) return;
        u0 = uv.x / tex->width();
        u1 = (uv.x + uv.width) / tex->width();
        vBottom = 1.0f - uv.y / tex->height();
        vTop = 1.0f - (uv.y + uv.height) / tex->height();
    }
    SDL_Color c = ToSdl(tint);
    if (c.a == 0) return;
    const SDL_FPoint texCoords[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, FlipY(corners[i].y)}, c, texCoords[i]};
    if (OutsideFrame(r, v)) return;
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    // An upright, unmirrored quad is drawn by the software renderer as a rectangle copy (fast and exact). A
    // body resting a hair off level (a cup tilted a tenth of a degree) still counts: its corners are off by far
    // less than a pixel.
    auto same = [](float a, float b) { return std::fabs(a - b) <= kUprightPixels; };
    const bool upright = same(v[0].position.x, v[3].position.x) && same(v[1].position.x, v[2].position.x) &&
                         same(v[0].position.y, v[1].position.y) && same(v[2].position.y, v[3].position.y) &&
                         v[0].position.x < v[1].position.x && v[3].position.y < v[0].position.y;
    g_scratch.assign(v, v + 4);
    if (native) SDL_SetTextureBlendMode(native, tex->opaque() && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (upright && native) {
        // A plain copy: the software renderer's fastest path, and exact on every renderer.
        SDL_Rect src{(int)std::lround(uv.x), (int)std::lround(tex->height() - uv.y - uv.height),
                     (int)std::lround(uv.width), (int)std::lround(uv.height)};
        SDL_FRect dst{v[3].position.x, v[3].position.y, v[1].position.x - v[0].position.x,
                      v[0].position.y - v[3].position.y};
        SDL_SetTextureColorMod(native, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(native, c.a);
        SDL_RenderCopyF(r, native, &src, &dst);
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        return;
    }
    if (upright) {
        // A plain fill: the software renderer blends a rectangle in place, where as geometry it would first
        // draw the whole quad into a scratch picture (a full-screen fade allocated one every frame).
        SDL_FRect dst{v[3].position.x, v[3].position.y, v[1].position.x - v[0].position.x,
                      v[0].position.y - v[3].position.y};
        SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(r, &dst);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        return;
    }
    Submit(r, native, g_scratch, kIdx, 6, upright);
}

bool OutsideView(Rect r) {
    SDL_Vertex v[4]{};
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) v[i].position = {corners[i].x, FlipY(corners[i].y)};
    return OutsideFrame(renderer(), v);
}

uint64_t TrianglesSignature(const Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices) {
    const uint64_t running = g_signature;
    g_signature = kFnvOffset;
    SignTexture(tex);
    for (const Vertex& v : verts) {
        SignPixels(v.pos.x), SignPixels(v.pos.y), SignColor(v.color);
        SignInt((int64_t)std::lround(v.uv.x * 4096) << 32 | (std::lround(v.uv.y * 4096) & 0xffffffff));
    }
    Sign(indices.data(), indices.size() * sizeof(int));
    const uint64_t mine = g_signature;
    g_signature = running;
    return mine;
}

void DrawTriangles(const Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices) {
    SDL_Renderer* r = renderer();
    if (!r || verts.empty()) return;
    if (g_signing) {
        const uint64_t mine = TrianglesSignature(tex, verts, indices);
        Sign(&mine, sizeof mine);
        return;
    }
    SDL_Texture* native = tex ? tex->native() : nullptr;
    if (tex && !native) return;
    for (int i : indices)
        if (i < 0 || i >= (int)verts.size()) {
            Debug::LogError("Graphics::DrawTriangles: index " + std::to_string(i) + " outside " +
                            std::to_string(verts.size()) + " vertices; nothing drawn");
            return;
        }
    g_scratch.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i)
        g_scratch[i] = {{verts[i].pos.x, FlipY(verts[i].pos.y)}, ToSdl(verts[i].color), {verts[i].uv.x, verts[i].uv.y}};
    if (indices.empty()) {
        static std::vector<int> sequential;
        sequential.resize(verts.size());
        for (size_t i = 0; i < verts.size(); ++i) sequential[i] = (int)i;
        Submit(r, native, g_scratch, sequential.data(), (int)sequential.size(), false);
    } else {
        Submit(r, native, g_scratch, indices.data(), (int)indices.size(), false);
    }
}

void SetClip(Rect rc) {
    SDL_Renderer* r = renderer();
    if (!r) return;
    if (g_signing) {
        SignInt(1);
        for (float v : {rc.x, rc.y, rc.width, rc.height}) SignPixels(v);
    }
    if (rc.width <= 0 || rc.height <= 0) {
        if (g_signing)
            g_signClipOn = false;
        else
            SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    int x0 = (int)std::floor(rc.x), x1 = (int)std::ceil(rc.x + rc.width);
    int top = (int)std::floor(FlipY(rc.y + rc.height)), bottom = (int)std::ceil(FlipY(rc.y));
    SDL_Rect s{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    if (g_signing) {
        g_signClipOn = true;
        g_signClip = s;
        return;
    }
    SDL_RenderSetClipRect(r, &s);
}

void ClearClip() {
    if (g_signing) {
        g_signClipOn = false;
        return SignInt(2);
    }
    if (SDL_Renderer* r = renderer()) SDL_RenderSetClipRect(r, nullptr);
}

void BeginSignature() {
    g_signing = true;
    g_signClipOn = false;
    g_signature = kFnvOffset;
}

uint64_t EndSignature() {
    g_signing = false;
    return g_signature;
}

bool signing() { return g_signing; }
uint64_t signatureSoFar() { return g_signature; }

void Sign(const void* data, size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    size_t i = 0;
    // Eight bytes a step (a frame signs every vertex of every line): each step is one-to-one in the running
    // signature, so a single change anywhere always changes it; the shift carries high bits into low ones.
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, b + i, 8);
        g_signature = (g_signature ^ word) * kFnvPrime;
        g_signature ^= g_signature >> 29;
    }
    for (; i < size; ++i) g_signature = (g_signature ^ b[i]) * kFnvPrime;
}

void SignPixels(float v) { SignInt(std::isfinite(v) ? (int64_t)std::lround(v * 8) : INT64_MIN); }
}  // namespace Graphics
