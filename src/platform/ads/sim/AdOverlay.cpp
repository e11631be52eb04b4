#include "platform/ads/sim/AdOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Font.h"
#include "platform/ui/ScriptTargets.h"

namespace {
// The game's own colours: ink, paper, the gold of its buttons and the water blue.
constexpr Color kInk{0.14f, 0.2f, 0.29f, 1}, kPaper{0.96f, 0.93f, 0.86f, 1}, kGold{0.98f, 0.74f, 0.2f, 1},
    kWater{0.16f, 0.75f, 0.95f, 1}, kDim{0.05f, 0.08f, 0.14f, 0.94f}, kMuted{0.45f, 0.5f, 0.58f, 1};
// Label sizes as shares of the frame's width (a 1080-pixel frame: 40, 52, 84 pixels).
constexpr float kSmallText = 40.0f / 1080, kText = 52.0f / 1080, kTitle = 84.0f / 1080;
// The card in the middle of a full-screen ad, as shares of the frame.
constexpr float kCardWidth = 0.84f, kCardHeight = 0.5f;

// pressHeld marks a press that began on the banner and has not been released yet.
struct Banner {
    bool shown = false, top = false, pressHeld = false;
    std::string network;
} g_banner;

// ShowFullscreen fills this by position, so the order of the members matters.
struct Fullscreen {
    bool shown = false;
    AdOverlay::Kind kind = AdOverlay::Kind::Interstitial;
    std::string network;
    float seconds = 0, elapsed = 0;
    std::function<void(bool)> onClosed;
} g_full;

// Keyed by text and pixel size. A null entry records a label that could not be made.
std::map<std::pair<std::string, int>, std::unique_ptr<Texture>> g_labels;

// At least 1, so sizes derived from the frame stay positive.
int W() { return std::max(1, RenderSystem::frameWidth()); }
int H() { return std::max(1, RenderSystem::frameHeight()); }

// Rects are in frame pixels from the bottom-left, as the drawing counts them.
void Fill(Rect r, Color c) {
    // Corners run counter-clockwise from the bottom-left; Write uses the same order.
    const Vector2 k[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Graphics::DrawQuad(nullptr, {}, k, c);
}

Texture* Label(const std::string& text, int px) {
    auto key = std::make_pair(text, px);
    // A cached null is returned too, so a label that failed is not tried again until
    // ReleaseTextures empties the cache.
    if (auto it = g_labels.find(key); it != g_labels.end()) return it->second.get();
    auto font = Font::Default();
    TTF_Font* f = font ? font->AtSize(px) : nullptr;
    SDL_Renderer* r = Graphics::renderer();
    Texture* made = nullptr;
    if (f && r) {
        // Rendered white because the colour is given at drawing time and is not part of the key;
        // one texture serves every colour.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            if (SDL_Texture* t = SDL_CreateTextureFromSurface(r, s)) made = new Texture(t, s->w, s->h);
            SDL_FreeSurface(s);
        }
    }
    g_labels[key].reset(made);
    return made;
}

// A one-line label centred on a point (frame pixels from the bottom-left); size is a share of the frame's width.
void Write(const std::string& text, Vector2 centre, float size, Color c) {
    // Scales with the frame: kText is 52 pixels at a width of 1080 and 26 at 540. The floor of 8
    // keeps text from vanishing on tiny frames.
    Texture* t = Label(text, std::max(8, (int)std::lround(size * W())));
    if (!t) return;
    float w = (float)t->width(), h = (float)t->height();
    // Whole-pixel corners keep the glyphs sharp, as the texture is drawn at its own size.
    Rect r{std::round(centre.x - w / 2), std::round(centre.y - h / 2), w, h};
    const Vector2 k[4] = {{r.x, r.y}, {r.x + w, r.y}, {r.x + w, r.y + h}, {r.x, r.y + h}};
    Graphics::DrawQuad(t, Rect{0, 0, w, h}, k, c);
}

// The "SAMPLE AD" mark every ad carries.
void Badge(Vector2 centre, float scale) {
    float w = 0.3f * W() * scale, h = 0.055f * W() * scale;
    Fill({centre.x - w / 2, centre.y - h / 2, w, h}, kGold);
    Write("SAMPLE AD", centre, kSmallText * scale, kInk);
}

// The constants count down from the top, the rects up from the bottom, hence H() minus. On 1080 ×
// 1920 the side is 129.6 and the centre (972, 1785.6), so the rect starts at (907.2, 1720.8).
Rect CloseRect() {
    float side = AdOverlay::kCloseSide * W();
    return {AdOverlay::kCloseX * W() - side / 2, H() - AdOverlay::kCloseY * H() - side / 2, side, side};
}
// Its height is a share of the frame's height, unlike the close button. On 1080 × 1920 it spans
// 177.6 to 321.6 from the bottom, below the card, which starts at 480.
Rect SkipRect() {
    float w = AdOverlay::kSkipWidth * W(), h = AdOverlay::kSkipHeight * H();
    return {AdOverlay::kSkipX * W() - w / 2, H() - AdOverlay::kSkipY * H() - h / 2, w, h};
}
Rect BannerRect() {
    float h = std::round(AdOverlay::kBannerHeight * W());
    return {0, g_banner.top ? H() - h : 0, (float)W(), h};
}
// The right and top edges count as outside. The point must be measured from the bottom-left, like
// the rects.
bool Inside(Rect r, Vector3 p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }

bool Finished() { return g_full.elapsed >= g_full.seconds; }
bool CanClose() { return Finished(); }
// The opposite of CanClose in time, so a press can never both skip and close.
bool CanSkip() { return g_full.kind == AdOverlay::Kind::Rewarded && !Finished(); }

// The callback is moved out and the state cleared before it runs, so it can show the next ad at
// once; otherwise ShowFullscreen would refuse it.
void End(bool watched) {
    auto done = std::move(g_full.onClosed);
    g_full = Fullscreen{};
    if (done) done(watched);
}

void DrawBanner() {
    Rect r = BannerRect();
    Fill(r, kPaper);
    // The line lies on the edge facing the game: the lower one for a top banner, the upper one for
    // a bottom banner.
    Fill({r.x, g_banner.top ? r.y : r.y + r.height - 4, r.width, 4}, kInk);
    float cy = r.y + r.height / 2;
    Badge({0.19f * W(), cy}, 0.85f);
    Write("Brimly test banner - " + g_banner.network + " network", {0.66f * W(), cy}, kSmallText * 0.85f, kInk);
}

void DrawFullscreen() {
    Fill({0, 0, (float)W(), (float)H()}, kDim);
    float cw = kCardWidth * W(), ch = kCardHeight * H();
    Rect card{(W() - cw) / 2, (H() - ch) / 2, cw, ch};
    Fill(card, kPaper);
    Fill({card.x, card.y + card.height - 0.02f * H(), card.width, 0.02f * H()}, kWater);
    float cx = W() / 2.0f, top = card.y + card.height;
    Badge({cx, top - 0.07f * H()}, 1.2f);
    bool rewarded = g_full.kind == AdOverlay::Kind::Rewarded;
    Write(rewarded ? "Rewarded video" : "Interstitial", {cx, top - 0.15f * H()}, kTitle, kInk);
    Write(g_full.network + " network test ad", {cx, top - 0.21f * H()}, kText, kMuted);
    // A cup filling with water stands for the advert itself.
    float share = g_full.seconds > 0 ? std::clamp(g_full.elapsed / g_full.seconds, 0.0f, 1.0f) : 1.0f;
    float cupW = 0.3f * W(), cupH = 0.14f * H(), cupX = cx - cupW / 2, cupY = card.y + 0.12f * H();
    // Leaves walls of 8 pixels left, right and below; the top is level with the cup's inside, so
    // it looks open.
    Fill({cupX - 8, cupY - 8, cupW + 16, cupH + 8}, kInk);
    Fill({cupX, cupY, cupW, cupH}, Color{1, 1, 1, 1});
    // Only a video's water rises with time; an interstitial's seconds are just a closing delay, so
    // its cup stays at 0.6.
    if (rewarded)
        Fill({cupX, cupY, cupW, cupH * share}, kWater);
    else
        Fill({cupX, cupY, cupW, cupH * 0.6f}, kWater);
    if (rewarded) {
        // Rounded up, so 4.2 seconds left reads 5 and the count does not reach 0 early.
        int left = (int)std::ceil(std::max(0.0f, g_full.seconds - g_full.elapsed));
        std::string line = Finished() ? "Reward earned!" : "Reward in " + std::to_string(left) + " s";
        Write(line, {cx, card.y + 0.06f * H()}, kText, kInk);
    }
    Rect c = CloseRect();
    // The corner shows the X once closing works and, before that, an interstitial's countdown. A
    // running video leaves it empty and offers SKIP instead.
    if (CanClose()) {
        Fill(c, kPaper);
        Write("X", {c.x + c.width / 2, c.y + c.height / 2}, kTitle, kInk);
    } else if (!rewarded) {
        int left = (int)std::ceil(std::max(0.0f, g_full.seconds - g_full.elapsed));
        Fill(c, Color{1, 1, 1, 0.25f});
        Write(std::to_string(left), {c.x + c.width / 2, c.y + c.height / 2}, kText, kPaper);
    }
    if (CanSkip()) {
        Rect s = SkipRect();
        Fill(s, kGold);
        Write("SKIP", {s.x + s.width / 2, s.y + s.height / 2}, kText, kInk);
    }
}
}  // namespace

namespace AdOverlay {
// pressHeld is left alone, so a press in progress stays with the banner when another replaces it.
void ShowBanner(const std::string& network, bool top) {
    g_banner.shown = true;
    g_banner.top = top;
    g_banner.network = network;
}
void HideBanner(const std::string& network) {
    // The name check keeps one network's late hide from removing a banner another has since put
    // up.
    if (g_banner.network == network) g_banner = Banner{};
}
bool bannerShown() { return g_banner.shown; }
bool bannerTop() { return g_banner.top; }

bool ShowFullscreen(Kind kind, const std::string& network, float seconds, std::function<void(bool)> onClosed) {
    if (g_full.shown) return false;
    g_full = Fullscreen{true, kind, network, seconds, 0, std::move(onClosed)};
    // A script presses the drawn buttons by name, as it presses the game's own.
    auto centreOf = [](Rect (*rect)()) {
        return [rect]() -> std::optional<Vector2> {
            if (!g_full.shown) return std::nullopt;
            Rect r = rect();
            return Vector2{r.x + r.width / 2, r.y + r.height / 2};
        };
    };
    ScriptTargets::Register("AdCloseButton", centreOf(CloseRect));
    ScriptTargets::Register("AdSkipButton", centreOf(SkipRect));
    return true;
}
bool fullscreenShown() { return g_full.shown; }

void Poll() {
    Vector3 p = Input::mousePosition();
    if (g_full.shown) {
        g_full.elapsed += Time::unscaledDeltaTime();
        bool down = Input::rawDown(), back = Input::GetKeyDown(KeyCode::Escape);
        Input::ConsumeFrame();
        // The back key does what the close button does, once it shows; before that it is swallowed, as every key.
        if (back && CanClose()) return End(g_full.kind == Kind::Interstitial || Finished());
        if (!down) return;
        if (CanClose() && Inside(CloseRect(), p))
            End(g_full.kind == Kind::Interstitial || Finished());
        else if (CanSkip() && Inside(SkipRect(), p))
            End(false);
        return;
    }
    if (!g_banner.shown) return;
    // A press on the banner is the banner's, to its release.
    if (Input::rawDown() && Inside(BannerRect(), p)) {
        g_banner.pressHeld = true;
        Debug::Log("sample banner pressed (" + g_banner.network + " network)");
    }
    if (g_banner.pressHeld) {
        if (!Input::rawHeld()) g_banner.pressHeld = false;
        Input::ConsumeFrame();
    }
}

void Draw() {
    if (g_banner.shown) DrawBanner();
    if (g_full.shown) DrawFullscreen();
}

// Pending onClosed callbacks are dropped uncalled.
void Clear() {
    g_banner = Banner{};
    g_full = Fullscreen{};
}

void ReleaseTextures() { g_labels.clear(); }

Vector2 ClosePoint(int w, int h) { return {kCloseX * w, kCloseY * h}; }
Vector2 SkipPoint(int w, int h) { return {kSkipX * w, kSkipY * h}; }
}  // namespace AdOverlay
