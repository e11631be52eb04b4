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
struct Splat {
    float x, y, r;
};  // centre and kernel radius, in cells

// The grid is worked in square tiles of this many cells: only tiles a droplet's kernel reaches are cleared,
// filled, thresholded and drawn, so the pass costs what the water covers, not the box around all of it.
constexpr int kTile = 4;

struct Group {
    const Material* material = nullptr;
    Color color;
    std::vector<Splat> splats;
    std::vector<uint8_t> active;     // per tile: reached by a kernel this frame
    std::vector<int> tiles, before;  // this frame's active tiles (row-major), and last frame's
    std::vector<uint32_t> rgba;      // per cell, packed as the texture wants it; air outside active tiles
    uint32_t air = 0;                // the colour air cells hold now
    bool used = false;
};

struct Pass {
    std::vector<WaterDroplet*> droplets;
    std::vector<Group> groups;
    int groupCount = 0;
    std::vector<float> field;  // zero outside the tiles being worked on
    int gw = 0, gh = 0, tw = 0, th = 0;
    float cell = 7;
    int screenW = 0, screenH = 0;
    // Drawing: a strip one tile row high that blended tiles are resampled into, and each pixel column's and
    // row's place on the grid.
    SDL_Texture* strip = nullptr;
    int stripW = 0, stripH = 0;
    std::vector<int> colCell, rowCell;
    std::vector<int> colFrac, rowFrac;      // 256ths of the way to the next cell
    std::vector<int> cellEnd;               // per cell: one past the last pixel column mapped to it
    std::vector<std::pair<int, int>> runs;  // a tile row's resampled pixel columns, merged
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

inline uint8_t WaterByte(float v) { return (uint8_t)(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
// Bytes in memory order R, G, B, A (the RGBA32 texture format).
inline uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint32_t v;
    const uint8_t bytes[4] = {r, g, b, a};
    std::memcpy(&v, bytes, 4);
    return v;
}
inline uint8_t Channel(uint32_t v, int c) {
    uint8_t bytes[4];
    std::memcpy(bytes, &v, 4);
    return bytes[c];
}
inline uint32_t RgbOf(uint32_t v) { return v & Pack(255, 255, 255, 0); }
inline uint32_t WithAlpha(uint8_t a) { return Pack(0, 0, 0, a); }
inline bool IsAir(uint32_t v) { return Channel(v, 3) == 0; }

Group& GroupFor(const Material* m) {
    for (int g = 0; g < p.groupCount; ++g)
        if (p.groups[g].material == m) return p.groups[g];
    if (p.groupCount == (int)p.groups.size()) p.groups.emplace_back();
    Group& g = p.groups[p.groupCount++];
    g.material = m;
    g.color = m->color;
    g.splats.clear();
    return g;
}

// Marks the tiles within reach of each kernel (and the margin around it) and lists them row by row.
void MarkTiles(Group& g) {
    const size_t tiles = (size_t)p.tw * p.th;
    if (g.active.size() != tiles) g.active.assign(tiles, 0);
    g.tiles.clear();
    const float margin = 2;
    for (const Splat& s : g.splats) {
        const int i0 = std::max(0, Floor(s.x - s.r - margin)) / kTile,
                  i1 = std::min(p.gw - 1, Ceil(s.x + s.r + margin)) / kTile;
        const int j0 = std::max(0, Floor(s.y - s.r - margin)) / kTile,
                  j1 = std::min(p.gh - 1, Ceil(s.y + s.r + margin)) / kTile;
        for (int tj = j0; tj <= j1; ++tj)
            for (int ti = i0; ti <= i1; ++ti) {
                uint8_t& a = g.active[(size_t)tj * p.tw + ti];
                if (!a) {
                    a = 1;
                    g.tiles.push_back(tj * p.tw + ti);
                }
            }
    }
    std::sort(g.tiles.begin(), g.tiles.end());
}

template <class F>
void EachCellRow(int tile, F f) {
    const int i0 = (tile % p.tw) * kTile, j0 = (tile / p.tw) * kTile;
    const int i1 = std::min(p.gw, i0 + kTile), j1 = std::min(p.gh, j0 + kTile);
    for (int j = j0; j < j1; ++j) f(j, i0, i1);
}

// Adds each kernel (1 - q²)³ to the field. A kernel at most eight cells wide (the usual case) is worked as
// fixed rows of eight cells over its bounding box, two vectors of four lanes each (plain GCC/Clang vector types,
// so they also build for ARM): cells outside the circle add exactly zero. Wider kernels, or ones at the grid's
// right edge, have their rows cut to the circle. Every cell a kernel reaches lies in a tile MarkTiles took in.
constexpr int kLanes = 8;
typedef float F4 __attribute__((vector_size(16)));
typedef int32_t I4 __attribute__((vector_size(16)));
// max(0, u) lane by lane without a branch: (u + |u|) / 2 is exact in floating point.
inline F4 Positive(F4 u) { return (u + (F4)((I4)u & 0x7fffffff)) * 0.5f; }
void SplatGroup(const Group& g) {
    float* field = p.field.data();
    for (const Splat& s : g.splats) {
        const float r2 = s.r * s.r, inv = 1.0f / r2;
        const int ja = std::max(0, Ceil(s.y - s.r)), jb = std::min(p.gh - 1, Floor(s.y + s.r));
        const int left = std::max(0, Ceil(s.x - s.r));
        if (Floor(s.x + s.r) - left < kLanes && left + kLanes <= p.gw) {
            const F4 dxa = F4{0, 1, 2, 3} + (float)left - s.x, dxb = dxa + 4.0f;
            const F4 dx2a = dxa * dxa, dx2b = dxb * dxb;
            for (int j = ja; j <= jb; ++j) {
                const float dy = j - s.y, dy2 = dy * dy;
                float* row = field + (size_t)j * p.gw + left;
                F4 ra, rb;
                std::memcpy(&ra, row, sizeof ra);
                std::memcpy(&rb, row + 4, sizeof rb);
                const F4 ta = Positive(1.0f - (dx2a + dy2) * inv), tb = Positive(1.0f - (dx2b + dy2) * inv);
                ra += ta * ta * ta;
                rb += tb * tb * tb;
                std::memcpy(row, &ra, sizeof ra);
                std::memcpy(row + 4, &rb, sizeof rb);
            }
            continue;
        }
        for (int j = ja; j <= jb; ++j) {
            const float dy = j - s.y, rest = r2 - dy * dy;
            if (rest <= 0) continue;
            const float half = std::sqrt(rest);
            const int ia = std::max(0, Ceil(s.x - half)), ib = std::min(p.gw - 1, Floor(s.x + half));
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
void Threshold(Group& g) {
    const float lo = WaterRenderer::threshold - WaterRenderer::edgeBand,
                hi = WaterRenderer::threshold + WaterRenderer::edgeBand;
    const int up = std::max(1, (int)std::lround(8.0f / p.cell));  // about 8 screen pixels of rim
    const Color c = g.color;
    const Color rim{c.r + (1 - c.r) * 0.35f, c.g + (1 - c.g) * 0.35f, c.b + (1 - c.b) * 0.35f, c.a};
    const float alpha = std::clamp(c.a, 0.0f, 1.0f);
    // Deep inside the body (full alpha, water above) every cell is the same colour.
    const uint32_t body = Pack(WaterByte(c.r), WaterByte(c.g), WaterByte(c.b), WaterByte(alpha));
    const float* field = p.field.data();
    for (int tile : g.tiles)
        EachCellRow(tile, [&](int j, int i0, int i1) {
            uint32_t* out = g.rgba.data() + (size_t)j * p.gw;
            const float* row = field + (size_t)j * p.gw;
            // The field is zero outside the tiles being worked on, so air above a tile reads as air.
            const float* above = j + up < p.gh ? field + (size_t)(j + up) * p.gw : nullptr;
            for (int i = i0; i < i1; ++i) {
                const float v = row[i];
                if (v <= lo) {
                    out[i] = g.air;
                    continue;
                }
                if (v >= hi && above && above[i] >= lo) {
                    out[i] = body;
                    continue;
                }
                const float a = SmoothStep(lo, hi, v);
                // Only clear air above makes a rim: shallow dips between droplets inside the body do not.
                const float h = above ? 1.0f - SmoothStep(0.4f * lo, lo, above[i]) : 1.0f;
                out[i] = Pack(WaterByte(c.r + (rim.r - c.r) * h), WaterByte(c.g + (rim.g - c.g) * h),
                              WaterByte(c.b + (rim.b - c.b) * h), WaterByte(a * alpha));
            }
        });
}

void ClearTiles(std::vector<float>& field, const std::vector<int>& tiles) {
    for (int tile : tiles)
        EachCellRow(tile, [&](int j, int i0, int i1) {
            std::memset(field.data() + (size_t)j * p.gw + i0, 0, sizeof(float) * (i1 - i0));
        });
}

// Builds one material's cells: last frame's tiles back to air, this frame's filled and thresholded.
void BuildGroup(Group& g) {
    const uint32_t air = Pack(WaterByte(g.color.r), WaterByte(g.color.g), WaterByte(g.color.b), 0);
    const size_t cells = (size_t)p.gw * p.gh;
    if (g.rgba.size() != cells || g.air != air) {
        g.rgba.assign(cells, air);
        g.air = air;
        g.before.clear();
        // A slot taken over by another material starts with no tile marked (stale marks would hide tiles).
        std::fill(g.active.begin(), g.active.end(), 0);
    }
    for (int tile : g.before) g.active[(size_t)tile] = 0;
    MarkTiles(g);
    // Last frame's tiles that the water has left go back to air; the others are written over below.
    for (int tile : g.before)
        if (!g.active[(size_t)tile])
            EachCellRow(tile, [&](int j, int i0, int i1) {
                std::fill(g.rgba.begin() + (ptrdiff_t)((size_t)j * p.gw + i0),
                          g.rgba.begin() + (ptrdiff_t)((size_t)j * p.gw + i1), air);
            });
    SplatGroup(g);
    Threshold(g);
    ClearTiles(p.field, g.tiles);
    g.before = g.tiles;
    g.used = !g.tiles.empty();
}

bool EnsureStrip() {
    const int w = p.screenW, h = (int)std::ceil(kTile * p.cell) + 2;
    if (p.strip && p.stripW == w && p.stripH == h) return true;
    if (p.strip) SDL_DestroyTexture(p.strip);
    p.strip = SDL_CreateTexture(RenderSystem::renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!p.strip) {
        Debug::LogError(std::string("WaterRenderer: cannot create the water texture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(p.strip, SDL_BLENDMODE_BLEND);
    p.stripW = w;
    p.stripH = h;
    return true;
}

// Where each pixel's centre falls on the grid, as linear filtering of a cell-sized texture would read it.
void MapPixels() {
    auto map = [](int n, auto at, int cells, std::vector<int>& cell, std::vector<int>& frac) {
        cell.resize((size_t)n);
        frac.resize((size_t)n);
        for (int k = 0; k < n; ++k) {
            const float u = std::clamp(at(k) / p.cell - 0.5f, 0.0f, (float)(cells - 1));
            const int i = std::min(Floor(u), cells - 2 < 0 ? 0 : cells - 2);
            cell[(size_t)k] = i;
            frac[(size_t)k] = cells > 1 ? (int)std::lround((u - (float)i) * 256) : 0;
        }
    };
    map(
        p.screenW, [](int x) { return x + 0.5f; }, p.gw, p.colCell, p.colFrac);
    p.cellEnd.assign((size_t)p.gw, 0);
    for (int x = 0; x < p.screenW; ++x) p.cellEnd[(size_t)p.colCell[(size_t)x]] = x + 1;
    // Rows count from the top; the grid from the bottom.
    map(
        p.screenH, [](int y) { return p.screenH - (y + 0.5f); }, p.gh, p.rowCell, p.rowFrac);
}

// The pixels whose centres fall on cells [c0, c1): columns from the left, or rows from the top.
void PixelColumns(int c0, int c1, int& x0, int& x1) {
    x0 = std::clamp(Ceil(c0 * p.cell - 0.5f), 0, p.screenW);
    x1 = std::clamp(Ceil(c1 * p.cell - 0.5f), 0, p.screenW);
}
void PixelRows(int c0, int c1, int& y0, int& y1) {
    y0 = std::clamp(Floor(p.screenH - 0.5f - c1 * p.cell) + 1, 0, p.screenH);
    y1 = std::clamp(Floor(p.screenH - 0.5f - c0 * p.cell) + 1, 0, p.screenH);
}

// One colour over the tile and the ring of cells filtering reads around it: the tile can be filled (or skipped).
bool Uniform(const Group& g, int tile, uint32_t& colour) {
    const int i0 = std::max(0, (tile % p.tw) * kTile - 1), j0 = std::max(0, (tile / p.tw) * kTile - 1);
    const int i1 = std::min(p.gw, (tile % p.tw) * kTile + kTile + 1),
              j1 = std::min(p.gh, (tile / p.tw) * kTile + kTile + 1);
    colour = g.rgba[(size_t)j0 * p.gw + i0];
    for (int j = j0; j < j1; ++j) {
        const uint32_t* row = g.rgba.data() + (size_t)j * p.gw;
        for (int i = i0; i < i1; ++i)
            if (row[i] != colour) return false;
    }
    return true;
}

// Linear filtering of one channel: the pixel's column and row weights in 256ths between a cell's two columns
// after its two rows are mixed (left, right), so a run of pixels between the same cells shares the mixing.
inline uint8_t Mix(int left, int right, int fx) { return (uint8_t)((left * 256 + (right - left) * fx + 32768) >> 16); }

// Resamples a tile's pixels into the strip (rows from stripTop). Pixels come in runs that fall between the same
// four cells: a run inside one colour is filled, one along the side of a body mixes only the alpha.
void Resample(const Group& g, int x0, int x1, int y0, int y1, int stripTop, uint8_t* pixels, int pitch) {
    const int* colCell = p.colCell.data();
    const int* colFrac = p.colFrac.data();
    const int* cellEnd = p.cellEnd.data();
    int sameRow = -1;
    uint32_t sameColour = 0;
    bool same = false;
    for (int y = y0; y < y1; ++y) {
        uint32_t* out = (uint32_t*)(pixels + (size_t)(y - stripTop) * pitch);
        const int j = p.rowCell[(size_t)y], j2 = std::min(j + 1, p.gh - 1);
        const int fy = p.rowFrac[(size_t)y];
        // Row j2 lies above j on the grid; fy runs towards it.
        const uint32_t* lower = g.rgba.data() + (size_t)j * p.gw;
        const uint32_t* upper = g.rgba.data() + (size_t)j2 * p.gw;
        // A row whose cells are all one colour (air above a surface, the body below it) is one fill; the rows
        // between the same two cell rows share the answer.
        if (j != sameRow) {
            sameRow = j;
            const int iLast = std::min(colCell[x1 - 1] + 1, p.gw - 1);
            sameColour = lower[colCell[x0]];
            same = true;
            for (int i = colCell[x0]; i <= iLast && same; ++i) same = lower[i] == sameColour && upper[i] == sameColour;
        }
        if (same) {
            std::fill(out + x0, out + x1, sameColour);
            continue;
        }
        for (int x = x0; x < x1;) {
            const int i = colCell[x], i2 = std::min(i + 1, p.gw - 1);
            const int end = std::min(x1, cellEnd[i]);
            const uint32_t a = lower[i], b = lower[i2], c = upper[i], d = upper[i2];
            if (a == b && a == c && a == d) {
                std::fill(out + x, out + end, a);
            } else if (const uint32_t rgb = RgbOf(a); RgbOf(b) == rgb && RgbOf(c) == rgb && RgbOf(d) == rgb) {
                const int aa = Channel(a, 3), ab = Channel(b, 3), ac = Channel(c, 3), ad = Channel(d, 3);
                const int left = aa * 256 + (ac - aa) * fy, right = ab * 256 + (ad - ab) * fy;
                for (int k = x; k < end; ++k) out[k] = rgb | WithAlpha(Mix(left, right, colFrac[k]));
            } else {
                // Two channels to a 64-bit word, 32 bits apart: each lane's sum stays in [0, 2^24), so the lanes
                // never meet and the word's arithmetic gives each channel exactly what Mix would.
                uint64_t left[2] = {0, 0}, step[2] = {0, 0};
                for (int ch = 0; ch < 4; ++ch) {
                    const int ca = Channel(a, ch), cb = Channel(b, ch), cc = Channel(c, ch), cd = Channel(d, ch);
                    const int l = ca * 256 + (cc - ca) * fy, r = cb * 256 + (cd - cb) * fy;
                    const int shift = (ch >> 1) * 32;
                    left[ch & 1] += (uint64_t)(uint32_t)(l * 256 + 32768) << shift;
                    step[ch & 1] += (uint64_t)(int64_t)(r - l) << shift;
                }
                for (int k = x; k < end; ++k) {
                    const uint64_t fx = (uint64_t)colFrac[k];
                    const uint64_t even = left[0] + step[0] * fx, odd = left[1] + step[1] * fx;
                    out[k] =
                        Pack((uint8_t)(even >> 16), (uint8_t)(odd >> 16), (uint8_t)(even >> 48), (uint8_t)(odd >> 48));
                }
            }
            x = end;
        }
    }
}

void DrawGroup(const Group& g) {
    SDL_Renderer* r = RenderSystem::renderer();
    size_t k = 0;
    while (k < g.tiles.size()) {
        // One tile row at a time: solid tiles are filled, the others resampled into the strip and copied in runs.
        const int tj = g.tiles[k] / p.tw;
        size_t end = k;
        while (end < g.tiles.size() && g.tiles[end] / p.tw == tj) ++end;
        int y0, y1;
        PixelRows(tj * kTile, std::min(p.gh, tj * kTile + kTile), y0, y1);
        if (y1 <= y0) {
            k = end;
            continue;
        }
        uint8_t* pixels = nullptr;
        int pitch = 0;
        std::vector<std::pair<int, int>>& runs = p.runs;
        runs.clear();
        // Side by side tiles of one colour are filled as one rectangle.
        uint32_t fillColour = 0;
        int fill0 = 0, fill1 = 0;
        auto flushFill = [&] {
            if (fill1 <= fill0) return;
            const uint8_t a = Channel(fillColour, 3);
            SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r, Channel(fillColour, 0), Channel(fillColour, 1), Channel(fillColour, 2), a);
            SDL_Rect rect{fill0, y0, fill1 - fill0, y1 - y0};
            SDL_RenderFillRect(r, &rect);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            fill0 = fill1 = 0;
        };
        for (size_t t = k; t < end; ++t) {
            const int ti = g.tiles[t] % p.tw;
            int x0, x1;
            PixelColumns(ti * kTile, std::min(p.gw, ti * kTile + kTile), x0, x1);
            if (x1 <= x0) continue;
            uint32_t colour;
            if (Uniform(g, g.tiles[t], colour)) {
                if (IsAir(colour)) continue;
                if (fill1 > fill0 && (fill1 != x0 || fillColour != colour)) flushFill();
                if (fill1 <= fill0) fillColour = colour, fill0 = x0;
                fill1 = x1;
                continue;
            }
            if (!pixels) {
                SDL_Rect all{0, 0, p.stripW, y1 - y0};
                if (SDL_LockTexture(p.strip, &all, (void**)&pixels, &pitch) != 0) {
                    Debug::LogError(std::string("WaterRenderer: cannot lock the water texture: ") + SDL_GetError());
                    return;
                }
            }
            Resample(g, x0, x1, y0, y1, y0, pixels, pitch);
            if (!runs.empty() && runs.back().second == x0)
                runs.back().second = x1;
            else
                runs.push_back({x0, x1});
        }
        flushFill();
        if (pixels) {
            SDL_UnlockTexture(p.strip);
            for (auto [x0, x1] : runs) {
                SDL_Rect src{x0, 0, x1 - x0, y1 - y0}, dst{x0, y0, x1 - x0, y1 - y0};
                SDL_RenderCopy(r, p.strip, &src, &dst);
            }
        }
        k = end;
    }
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
    if (p.strip) SDL_DestroyTexture(p.strip);
    p.strip = nullptr;
    p.stripW = p.stripH = 0;
    p.groups.clear();
    p.groupCount = 0;
}

int WaterRenderer::BuildFields(const Camera& camera) {
    p.groupCount = 0;
    if (!RenderSystem::renderer() || p.droplets.empty()) return 0;
    const int W = Screen::width(), H = Screen::height();
    if (W <= 0 || H <= 0) return 0;
    const float cell = CellPixels();
    const int gw = (int)std::ceil(W / cell) + 1, gh = (int)std::ceil(H / cell) + 1;
    if (gw != p.gw || gh != p.gh || cell != p.cell || W != p.screenW || H != p.screenH) {
        p.gw = gw;
        p.gh = gh;
        p.tw = (gw + kTile - 1) / kTile;
        p.th = (gh + kTile - 1) / kTile;
        p.cell = cell;
        p.screenW = W;
        p.screenH = H;
        p.field.assign((size_t)gw * gh, 0.0f);
        for (Group& g : p.groups) g.rgba.clear(), g.active.clear(), g.before.clear();
        MapPixels();
    }
    const int liquid = layer;
    float s, tx, ty;
    camera.WorldToScreen(s, tx, ty);
    const float toCell = 1.0f / p.cell;

    for (WaterDroplet* d : p.droplets) {
        GameObject* go = d->gameObject();
        if (!go || go->layer != liquid || !(d->radius > 0)) continue;
        Vector3 w = go->transform()->position();
        Splat sp{(w.x * s + tx) * toCell - 0.5f, (w.y * s + ty) * toCell - 0.5f, kernelScale * d->radius * s * toCell};
        if (sp.x + sp.r < 0 || sp.y + sp.r < 0 || sp.x - sp.r > gw - 1 || sp.y - sp.r > gh - 1) continue;
        GroupFor(d->material ? d->material.get() : &DefaultMaterial()).splats.push_back(sp);
    }
    for (int k = 0; k < p.groupCount; ++k) BuildGroup(p.groups[k]);
    // Slots no material took this frame go back to air, so a later frame finds them clean.
    for (size_t k = (size_t)p.groupCount; k < p.groups.size(); ++k) {
        Group& g = p.groups[k];
        g.splats.clear();
        if (!g.before.empty()) BuildGroup(g);
        g.used = false;
    }
    return p.groupCount;
}

void WaterRenderer::DrawGroups() {
    if (!EnsureStrip()) return;
    for (int k = 0; k < p.groupCount; ++k)
        if (p.groups[k].used) DrawGroup(p.groups[k]);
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
