/*
 * Lays out text, turns it into textures and draws them as tinted quads. Draw asks Rebuild for the
 * layout first, since its size decides whether the text is in view, and asks for the textures only
 * after that test. LayOut breaks the coloured runs into lines of pieces, Stamp copies rendered
 * glyphs into pixel buffers and Upload makes textures of them. The Cache remembers the inputs it
 * was built from, and Rebuild starts over when they no longer match. Layout counts in font pixels;
 * PreferredSize divides back into canvas units and works without the cache.
 */
#include "platform/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace {
constexpr int kMaxTextureSide = 4096;

// Consecutive characters of one run on one line. The run is an index into the vector the layout
// was made from, so the two must be kept together.
struct Piece {
    std::string text;
    int run = 0;
};
struct Line {
    std::vector<Piece> pieces;
    int width = 0;  // without trailing spaces
};

int Width(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Merging matters because LayOut adds single bytes: the bytes of a multi-byte UTF-8 character are
// joined again here before the text is measured or rendered.
void AddPiece(std::vector<Piece>& pieces, const std::string& text, int run) {
    if (text.empty()) return;
    if (!pieces.empty() && pieces.back().run == run)
        pieces.back().text += text;
    else
        pieces.push_back({text, run});
}

int PiecesWidth(TTF_Font* f, const std::vector<Piece>& ps, bool trimEnd) {
    int w = 0;
    for (size_t i = 0; i < ps.size(); ++i)
        w += Width(f, trimEnd && i + 1 == ps.size() ? TrimRight(ps[i].text) : ps[i].text);
    return w;
}

// Breaks runs into lines at "\n" and, when wrapWidth is finite, between words.
std::vector<Line> LayOut(TTF_Font* f, const std::vector<RichText::Run>& runs, float wrapWidth) {
    std::vector<Line> lines(1);
    std::vector<Piece> word;
    bool wordHasSpace = false;
    auto finishWord = [&] {
        if (word.empty()) return;
        Line& line = lines.back();
        if (!line.pieces.empty()) {
            // The word counts without its trailing spaces: 80 px of line and 25 px of word fit a
            // wrap width of 105 even if a space follows. A word wider than the whole wrap width is
            // not split; it gets a line to itself.
            int wide = PiecesWidth(f, line.pieces, false) + PiecesWidth(f, word, true);
            if (wide > wrapWidth) lines.emplace_back();
        }
        // The line is fetched anew, since emplace_back may have moved the lines and left the
        // reference above dangling.
        for (auto& p : word) AddPiece(lines.back().pieces, p.text, p.run);
        word.clear();
        wordHasSpace = false;
    };
    for (int r = 0; r < (int)runs.size(); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size(); ++i) {
            char ch = s[i];
            if (ch == '\n') {
                // The word goes onto the old line first. Two breaks in a row leave an empty line,
                // which keeps its height.
                finishWord();
                lines.emplace_back();
                continue;
            }
            if (ch == '\r') continue;
            // A word is its letters plus the spaces after them, and ends at the next letter. A
            // change of run does not end it, so a word coloured halfway stays on one line.
            if (ch != ' ' && wordHasSpace) finishWord();
            if (ch == ' ') wordHasSpace = true;
            AddPiece(word, std::string(1, ch), r);
        }
    }
    finishWord();
    for (auto& l : lines) l.width = PiecesWidth(f, l.pieces, true);
    return lines;
}

// Writes a white glyph surface into an ARGB buffer in colour c, keeping the stronger alpha where they overlap.
void Stamp(std::vector<uint32_t>& dst, int dw, int dh, SDL_Surface* glyphs, int x0, int y0, Color c) {
    uint8_t r = (uint8_t)(Mathf::Clamp01(c.r) * 255), g = (uint8_t)(Mathf::Clamp01(c.g) * 255),
            b = (uint8_t)(Mathf::Clamp01(c.b) * 255);
    float am = Mathf::Clamp01(c.a);
    for (int y = 0; y < glyphs->h; ++y) {
        int dy = y0 + y;
        if (dy < 0 || dy >= dh) continue;
        auto* row = (const uint32_t*)((const uint8_t*)glyphs->pixels + y * glyphs->pitch);
        for (int x = 0; x < glyphs->w; ++x) {
            int dx = x0 + x;
            if (dx < 0 || dx >= dw) continue;
            // Only the glyph's alpha is used. An alpha of 200 in a colour of alpha 0.5 gives 100
            // and replaces a pixel only if that one is weaker, so overlapping glyph boxes do not
            // erase each other.
            uint32_t a = (uint32_t)((row[x] >> 24) * am);
            uint32_t& d = dst[(size_t)dy * dw + dx];
            if (a > (d >> 24)) d = (a << 24) | ((uint32_t)r << 16) | ((uint32_t)g << 8) | b;
        }
    }
}

// A texture whose pixels went with a replaced renderer.
bool Lost(const std::shared_ptr<Texture>& t) { return t && !t->native(); }

std::shared_ptr<Texture> Upload(const std::vector<uint32_t>& px, int w, int h) {
    SDL_Renderer* ren = Graphics::renderer();
    if (!ren) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) {
        Debug::LogError(std::string("Text: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(t, w, h);
}
}  // namespace

struct Text::Cache {
    // what the textures were made from
    std::string text;
    int pixelSize = 0;
    float wrap = 0, alignX = 0, lineSpacing = 1;
    bool rich = true, withShadow = false;
    const Font* font = nullptr;
    SDL_Renderer* renderer = nullptr;
    // plain runs in white (tinted by color()), marked runs in their colours, and every glyph in white for the shadow
    std::shared_ptr<Texture> plain, marked, mask;
    int w = 0, h = 0;
    // the layout the pictures are made from; the pictures wait until the text is first drawn in view
    std::vector<RichText::Run> runs;
    std::vector<Line> lines;
    int skip = 0;
    // Even without laidOut the cache holds its key, so a text that could not be laid out is not
    // tried again until an input changes.
    bool laidOut = false, rasterised = false;
};

Text::Text() = default;
Text::~Text() = default;

namespace {
float WrapWidthPx(const Text& t, RectTransform* rt, float ppu) {
    // No width exceeds infinity, so only line breaks split the text.
    if (t.horizontalOverflow != Text::WrapMode::Wrap || !rt) return std::numeric_limits<float>::infinity();
    return std::max(1.0f, rt->rect().width * ppu);
}
}  // namespace

bool Text::Rebuild(float ppu, bool rasterise) {
    auto f = font ? font : Font::Default();
    auto* rt = rectTransform();
    if (!f || !rt) return false;
    int px = std::max(1, (int)std::lround(fontSize * ppu));
    float wrap = WrapWidthPx(*this, rt, ppu);
    bool shadow = shadowColor.a > 0 || outlineColor.a > 0;  // both are drawn from the glyph mask
    SDL_Renderer* ren = Graphics::renderer();
    Cache& c = *_cache;
    // The text's colour is not part of the key, since plain glyphs are stored white and tinted
    // when drawn. A cache laid out for a shadow also serves without one, so switching the shadow
    // on forces a rebuild but switching it off does not.
    const bool same = c.renderer == ren && c.text == text && c.pixelSize == px && c.wrap == wrap &&
                      c.alignX == AnchorX(alignment) && c.lineSpacing == lineSpacing && c.rich == supportRichText &&
                      c.font == f.get() && (c.withShadow || !shadow) && !Lost(c.plain) && !Lost(c.marked) &&
                      !Lost(c.mask);
    if (!same) {
        c = Cache{};
        c.renderer = ren;
        c.text = text;
        c.pixelSize = px;
        c.wrap = wrap;
        c.alignX = AnchorX(alignment);
        c.lineSpacing = lineSpacing;
        c.rich = supportRichText;
        c.font = f.get();
        c.withShadow = shadow;
        TTF_Font* tf = f->AtSize(px);
        if (!tf || text.empty() || !ren) return false;
        c.runs = supportRichText ? RichText::Parse(text, Color::white())
                                 : std::vector<RichText::Run>{{text, Color::white()}};
        c.lines = LayOut(tf, c.runs, wrap);
        c.skip = std::max(1, (int)std::lround(TTF_FontLineSkip(tf) * lineSpacing));
        int w = 1;
        for (auto& l : c.lines) w = std::max(w, l.width);
        // The last line needs its full height, not a line step: three lines at a step of 20 and a
        // height of 24 make 2 * 20 + 24 = 64.
        int h = c.skip * ((int)c.lines.size() - 1) + TTF_FontHeight(tf);
        if (w > kMaxTextureSide || h > kMaxTextureSide) {
            Debug::LogWarning("Text: '" + text.substr(0, 32) + "' is too large to draw at " + std::to_string(px) +
                              " px; cut");
            // The layout itself stays whole; Stamp leaves out what falls outside the cut size.
            w = std::min(w, kMaxTextureSide);
            h = std::min(h, kMaxTextureSide);
        }
        c.w = w;
        c.h = h;
        c.laidOut = true;
    }
    if (!c.laidOut) return false;
    if (!rasterise || c.rasterised) return true;
    // Set before the work, so that a failed font or texture is not tried again on each frame.
    c.rasterised = true;
    TTF_Font* tf = f->AtSize(px);
    if (!tf) return false;
    const int w = c.w, h = c.h;
    const auto& runs = c.runs;
    const auto& lines = c.lines;
    std::vector<uint32_t> plain((size_t)w * h, 0), marked, mask;
    if (shadow) mask.assign((size_t)w * h, 0);
    bool anyPlain = false, anyMarked = false;
    for (size_t li = 0; li < lines.size(); ++li) {
        // A 120 px line in a 200 px block at alignX 0.5 starts at 40.
        int x = (int)std::lround((w - lines[li].width) * c.alignX);
        int y = (int)li * c.skip;
        for (auto& p : lines[li].pieces) {
            int pw = Width(tf, p.text);
            if (TrimRight(p.text).empty()) {
                x += pw;
                continue;
            }
            SDL_Surface* s = TTF_RenderUTF8_Blended(tf, p.text.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            if (s) SDL_FreeSurface(s);
            if (!argb) {
                Debug::LogWarning(std::string("Text: cannot render '") + p.text + "': " + TTF_GetError());
                x += pw;
                continue;
            }
            SDL_LockSurface(argb);
            const RichText::Run& run = runs[p.run];
            if (run.marked) {
                if (marked.empty()) marked.assign((size_t)w * h, 0);
                Stamp(marked, w, h, argb, x, y, run.color);
                anyMarked = true;
            } else {
                Stamp(plain, w, h, argb, x, y, Color::white());
                anyPlain = true;
            }
            // The mask takes over a marked run's alpha, so a half transparent word casts a half
            // transparent shadow.
            if (shadow) Stamp(mask, w, h, argb, x, y, {1, 1, 1, run.marked ? run.color.a : 1});
            SDL_UnlockSurface(argb);
            SDL_FreeSurface(argb);
            x += pw;
        }
    }
    // A picture without glyphs stays null, and Draw passes over it.
    if (anyPlain) c.plain = Upload(plain, w, h);
    if (anyMarked) c.marked = Upload(marked, w, h);
    if (shadow) c.mask = Upload(mask, w, h);
    return true;
}

Vector2 Text::PreferredSize() {
    auto f = font ? font : Font::Default();
    auto* rt = rectTransform();
    if (!f || !rt) return {};
    float ppu = rt->pixelsPerUnit();
    TTF_Font* tf = f->AtSize(std::max(1, (int)std::lround(fontSize * ppu)));
    if (!tf || text.empty()) return {};
    auto runs =
        supportRichText ? RichText::Parse(text, Color::white()) : std::vector<RichText::Run>{{text, Color::white()}};
    auto lines = LayOut(tf, runs, WrapWidthPx(*this, rt, ppu));
    int skip = std::max(1, (int)std::lround(TTF_FontLineSkip(tf) * lineSpacing));
    int w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    // Same formula as in Rebuild, and the two must stay alike for the drawn text to match the size
    // reported here; the texture limit is not applied.
    int h = skip * ((int)lines.size() - 1) + TTF_FontHeight(tf);
    return {w / ppu, h / ppu};
}

void Text::Draw(float groupAlpha) {
    auto* rt = rectTransform();
    if (!rt || text.empty()) return;
    if (!_cache) _cache = std::make_unique<Cache>();
    float ppu = rt->pixelsPerUnit();
    if (!Rebuild(ppu, false)) return;
    const Cache& c = *_cache;
    Color body = FinalColor(groupAlpha);
    if (body.a <= 0) return;
    Rect r = rt->GetWorldRect();
    Vector2 s = rt->canvasScale();
    float bw = c.w * std::fabs(s.x), bh = c.h * std::fabs(s.y);
    float x = r.x + (r.width - bw) * AnchorX(alignment), y = r.y + (r.height - bh) * AnchorY(alignment);
    // At scale 1 a whole-pixel position maps texture pixels straight onto screen pixels and keeps
    // the glyphs sharp.
    if (std::fabs(s.x - 1) < 1e-4f && std::fabs(s.y - 1) < 1e-4f) {
        x = std::round(x);
        y = std::round(y);
    }
    // Text wholly out of view (a long list's rows below the screen) is not even made into pictures yet.
    float reachX = 0, reachY = 0;
    if (outlineColor.a > 0 && outlineWidth > 0)
        reachX = outlineWidth * ppu * std::fabs(s.x), reachY = outlineWidth * ppu * std::fabs(s.y);
    if (shadowColor.a > 0)
        reachX = std::max(reachX, std::fabs(shadowOffset.x * ppu * s.x)),
        reachY = std::max(reachY, std::fabs(shadowOffset.y * ppu * s.y));
    // The view test includes outline and shadow, which can be in sight while the glyphs are not.
    if (Graphics::OutsideView({x - reachX, y - reachY, bw + 2 * reachX, bh + 2 * reachY})) return;
    if (!Rebuild(ppu, true)) return;
    Rect uv{0, 0, (float)c.w, (float)c.h};
    auto quad = [&](const Texture* t, Vector2 at, Color tint) {
        if (!t) return;
        Vector2 k[4] = {{at.x, at.y}, {at.x + bw, at.y}, {at.x + bw, at.y + bh}, {at.x, at.y + bh}};
        Graphics::DrawQuad(t, uv, k, tint);
    };
    if (c.mask && outlineColor.a > 0 && outlineWidth > 0) {
        // Eight copies of the glyphs around them make the ring.
        float ox = outlineWidth * ppu * std::fabs(s.x), oy = outlineWidth * ppu * std::fabs(s.y);
        Color ring = outlineColor;
        ring.a *= body.a;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) {
                    // Diagonal copies are shortened by 1 / sqrt(2), so a 2 px outline shifts them
                    // about 1.41 px on both axes, which is again 2 px away.
                    float k = dx && dy ? 0.7071f : 1.0f;
                    quad(c.mask.get(), {x + dx * ox * k, y + dy * oy * k}, ring);
                }
    }
    if (c.mask && shadowColor.a > 0) {
        Vector2 off{shadowOffset.x * ppu * s.x, shadowOffset.y * ppu * s.y};
        Color sh = shadowColor;
        sh.a *= body.a;
        quad(c.mask.get(), {x + off.x, y + off.y}, sh);
    }
    quad(c.plain.get(), {x, y}, body);
    // Marked runs already hold their own colours, so they take the tint but not the text's colour;
    // the alpha is shared, so both fade together.
    Color t = tint();
    quad(c.marked.get(), {x, y}, {t.r, t.g, t.b, body.a});
}
