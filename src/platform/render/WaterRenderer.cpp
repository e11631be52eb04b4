#include "platform/render/WaterRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/WaterDroplet.h"

int WaterRenderer::layer = -1;
int WaterRenderer::sortingOrder = 0;
float WaterRenderer::kernelScale = 2.2f;
float WaterRenderer::threshold = 0.3f;
float WaterRenderer::edgeBand = 0.1f;
float WaterRenderer::cellPixelsAt1080 = 7.0f;

namespace {
struct Splat { float x, y, r; };  // centre and kernel radius, in cells

struct Group {
    const Material* material = nullptr;
    Color color;
    std::vector<Splat> splats;
    int i0 = 0, j0 = 0, i1 = -1, j1 = -1;  // processed cells, inclusive
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
    bool used = false;
};

struct Pass {
    std::vector<WaterDroplet*> droplets;
    std::vector<Group> groups;
    int groupCount = 0;
    std::vector<float> field;
    int gw = 0, gh = 0;
    float cell = 7;
    int screenH = 0;
};
Pass p;

const Material& DefaultMaterial() {
    static const Material m{"Water", Color(0.22f, 0.55f, 0.95f, 1)};
    return m;
}

inline float SmoothStep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Floor and ceiling without a library call (the field's coordinates stay far inside int range).
inline int Floor(float x) {
    int i = (int)x;
    return i - (x < (float)i);
}
inline int Ceil(float x) {
    int i = (int)x;
    return i + (x > (float)i);
}

inline uint8_t ToByte(float v) { return (uint8_t)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Group& GroupFor(const Material* m) {
    for (int g = 0; g < p.groupCount; ++g)
        if (p.groups[g].material == m) return p.groups[g];
    if (p.groupCount == (int)p.groups.size()) p.groups.emplace_back();
    Group& g = p.groups[p.groupCount++];
    g.material = m;
    g.color = m->color;
    g.splats.clear();
    g.i0 = g.j0 = 1 << 30;
    g.i1 = g.j1 = -1;
    return g;
}

// Adds each kernel (1 - q²)³ to the field; rows are cut to the circle.
void SplatGroup(const Group& g) {
    float* field = p.field.data();
    for (const Splat& s : g.splats) {
        const float r2 = s.r * s.r, inv = 1.0f / r2;
        const int ja = std::max(g.j0, Ceil(s.y - s.r)), jb = std::min(g.j1, Floor(s.y + s.r));
        for (int j = ja; j <= jb; ++j) {
            const float dy = j - s.y, rest = r2 - dy * dy;
            if (rest <= 0) continue;
            const float half = std::sqrt(rest);
            const int ia = std::max(g.i0, Ceil(s.x - half)), ib = std::min(g.i1, Floor(s.x + half));
            float* row = field + (size_t)j * p.gw;
            const float dy2 = dy * dy;
            for (int i = ia; i <= ib; ++i) {
                const float dx = i - s.x;
                const float t = std::max(0.0f, 1.0f - (dx * dx + dy2) * inv);
                row[i] += t * t * t;
            }
        }
    }
}

// Soft-edged alpha from the field; cells just under the top surface are lightened a little.
void Threshold(const Group& g, uint8_t* pixels, int pitch) {
    const float lo = WaterRenderer::threshold - WaterRenderer::edgeBand, hi = WaterRenderer::threshold + WaterRenderer::edgeBand;
    const int up = std::max(1, (int)std::lround(8.0f / p.cell));  // about 8 screen pixels of rim
    const Color c = g.color;
    const Color rim{c.r + (1 - c.r) * 0.35f, c.g + (1 - c.g) * 0.35f, c.b + (1 - c.b) * 0.35f, c.a};
    const float alpha = std::clamp(c.a, 0.0f, 1.0f);
    const uint8_t air[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 0};
    const float* field = p.field.data();
    for (int j = g.j0; j <= g.j1; ++j) {
        uint8_t* out = pixels + (size_t)(g.j1 - j) * pitch;  // texture rows run top-down
        const float* row = field + (size_t)j * p.gw;
        const float* above = field + (size_t)std::min(j + up, g.j1) * p.gw;
        for (int i = g.i0; i <= g.i1; ++i, out += 4) {
            const float a = SmoothStep(lo, hi, row[i - 0]);
            if (a <= 0) {
                std::memcpy(out, air, 4);
                continue;
            }
            // Only clear air above makes a rim: shallow dips between droplets inside the body do not.
            const float h = (j + up <= g.j1) ? 1.0f - SmoothStep(0.4f * lo, lo, above[i]) : 1.0f;
            out[0] = ToByte(c.r + (rim.r - c.r) * h);
            out[1] = ToByte(c.g + (rim.g - c.g) * h);
            out[2] = ToByte(c.b + (rim.b - c.b) * h);
            out[3] = ToByte(a * alpha);
        }
    }
}

bool EnsureTexture(Group& g) {
    if (g.texture && g.texW == p.gw && g.texH == p.gh) return true;
    if (g.texture) SDL_DestroyTexture(g.texture);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    g.texture = SDL_CreateTexture(RenderSystem::renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, p.gw, p.gh);
    if (!g.texture) {
        Debug::LogError(std::string("WaterRenderer: cannot create the field texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(g.texture, SDL_ScaleModeLinear);
    g.texW = p.gw;
    g.texH = p.gh;
    return true;
}
}  // namespace

float WaterRenderer::CellPixels() {
    float c = cellPixelsAt1080 * (float)Screen::width() / 1080.0f;
    return std::max(2.0f, c);
}

int WaterRenderer::dropletCount() { return (int)p.droplets.size(); }

void WaterRenderer::Register(WaterDroplet* d) {
    if (d->_slot >= 0) return;
    d->_slot = (int)p.droplets.size();
    p.droplets.push_back(d);
}

void WaterRenderer::Unregister(WaterDroplet* d) {
    if (d->_slot < 0) return;
    WaterDroplet* last = p.droplets.back();
    p.droplets[d->_slot] = last;
    last->_slot = d->_slot;
    p.droplets.pop_back();
    d->_slot = -1;
}

void WaterRenderer::Release() {
    for (Group& g : p.groups)
        if (g.texture) SDL_DestroyTexture(g.texture);
    p.groups.clear();
    p.groupCount = 0;
}

int WaterRenderer::BuildFields(const Camera& camera) {
    p.groupCount = 0;
    if (!RenderSystem::renderer() || p.droplets.empty()) return 0;
    const int W = Screen::width(), H = Screen::height();
    if (W <= 0 || H <= 0) return 0;
    p.cell = CellPixels();
    p.screenH = H;
    const int gw = (int)std::ceil(W / p.cell) + 1, gh = (int)std::ceil(H / p.cell) + 1;
    if (gw != p.gw || gh != p.gh) {
        p.gw = gw;
        p.gh = gh;
        p.field.assign((size_t)gw * gh, 0.0f);
    }
    const int liquid = layer;
    float s, tx, ty;
    camera.WorldToScreen(s, tx, ty);
    const float toCell = 1.0f / p.cell, margin = 2;

    for (WaterDroplet* d : p.droplets) {
        GameObject* go = d->gameObject();
        if (!go || go->layer != liquid || !(d->radius > 0)) continue;
        Vector3 w = go->transform()->position();
        Splat sp{(w.x * s + tx) * toCell - 0.5f, (w.y * s + ty) * toCell - 0.5f, kernelScale * d->radius * s * toCell};
        if (sp.x + sp.r < 0 || sp.y + sp.r < 0 || sp.x - sp.r > gw - 1 || sp.y - sp.r > gh - 1) continue;
        Group& g = GroupFor(d->material ? d->material.get() : &DefaultMaterial());
        g.splats.push_back(sp);
        g.i0 = std::min(g.i0, Floor(sp.x - sp.r - margin));
        g.j0 = std::min(g.j0, Floor(sp.y - sp.r - margin));
        g.i1 = std::max(g.i1, Ceil(sp.x + sp.r + margin));
        g.j1 = std::max(g.j1, Ceil(sp.y + sp.r + margin));
    }

    for (int k = 0; k < p.groupCount; ++k) {
        Group& g = p.groups[k];
        g.i0 = std::max(g.i0, 0), g.j0 = std::max(g.j0, 0);
        g.i1 = std::min(g.i1, gw - 1), g.j1 = std::min(g.j1, gh - 1);
        g.used = false;
        if (g.i1 < g.i0 || g.j1 < g.j0 || !EnsureTexture(g)) continue;
        for (int j = g.j0; j <= g.j1; ++j)
            std::memset(p.field.data() + (size_t)j * gw + g.i0, 0, sizeof(float) * (g.i1 - g.i0 + 1));
        SplatGroup(g);
        SDL_Rect rect{g.i0, gh - 1 - g.j1, g.i1 - g.i0 + 1, g.j1 - g.j0 + 1};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(g.texture, &rect, &pixels, &pitch) != 0) {
            Debug::LogError(std::string("WaterRenderer: cannot lock the field texture: ") + SDL_GetError());
            continue;
        }
        Threshold(g, (uint8_t*)pixels, pitch);
        SDL_UnlockTexture(g.texture);
        g.used = true;
    }
    return p.groupCount;
}

void WaterRenderer::DrawGroups() {
    SDL_Renderer* r = RenderSystem::renderer();
    for (int k = 0; k < p.groupCount; ++k) {
        const Group& g = p.groups[k];
        if (!g.used) continue;
        // One cell of the processed margin stays out of the drawn rectangle so filtering never reads beyond it.
        const int i0 = g.i0 + (g.i0 > 0), i1 = g.i1 - (g.i1 < p.gw - 1);
        const int j0 = g.j0 + (g.j0 > 0), j1 = g.j1 - (g.j1 < p.gh - 1);
        if (i1 < i0 || j1 < j0) continue;
        SDL_Rect src{i0, p.gh - 1 - j1, i1 - i0 + 1, j1 - j0 + 1};
        SDL_FRect dst{i0 * p.cell, p.screenH - (j1 + 1) * p.cell, (i1 - i0 + 1) * p.cell, (j1 - j0 + 1) * p.cell};
        SDL_RenderCopyF(r, g.texture, &src, &dst);
    }
}

void WaterRenderer::Draw(const Camera& camera) {
    if (Graphics::signing()) return Sign(camera);
    if (BuildFields(camera) > 0) DrawGroups();
}

void WaterRenderer::Sign(const Camera& camera) {
    const int liquid = layer;
    float s, tx, ty;
    camera.WorldToScreen(s, tx, ty);
    for (WaterDroplet* d : p.droplets) {
        GameObject* go = d->gameObject();
        if (!go || go->layer != liquid || !(d->radius > 0)) continue;
        Vector3 w = go->transform()->position();
        Graphics::SignPixels(w.x * s + tx);
        Graphics::SignPixels(w.y * s + ty);
        Graphics::SignPixels(d->radius * s);
        const Material* m = d->material ? d->material.get() : &DefaultMaterial();
        Graphics::Sign(&m, sizeof m);
        Graphics::Sign(&m->color, sizeof m->color);
    }
}
