#include "platform/render/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/AssetPackage.h"

namespace {
std::unordered_set<Texture*>& live() {
    static std::unordered_set<Texture*> s;
    return s;
}
// Loaded textures by name; a failed load is remembered as none so it is reported once.
std::unordered_map<std::string, std::shared_ptr<Texture>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> c;
    return c;
}
// Pictures being decoded ahead of their first Load, by package entry.
std::unordered_map<std::string, std::shared_ptr<Texture>>& ahead() {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> a;
    return a;
}

// Copies bottom-up RGBA rows into a top-down texture, in the texture's own pixel format.
bool Upload(SDL_Texture* tex, const Image& image) {
    const int w = image.Width(), h = image.Height();
    const uint8_t* src = image.Data().data();
    void* dst = nullptr;
    int pitch = 0;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr);
    if (SDL_LockTexture(tex, nullptr, &dst, &pitch) == 0) {
        for (int y = 0; y < h; ++y) {
            uint8_t* row = (uint8_t*)dst + (size_t)y * pitch;
            const uint8_t* from = src + (size_t)(h - 1 - y) * w * 4;
            if (format == SDL_PIXELFORMAT_RGBA32)
                std::memcpy(row, from, (size_t)w * 4);
            else
                SDL_ConvertPixels(w, 1, SDL_PIXELFORMAT_RGBA32, from, w * 4, format, row, pitch);
        }
        SDL_UnlockTexture(tex);
        return true;
    }
    std::vector<uint8_t> flipped((size_t)w * h * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(flipped.data() + (size_t)y * w * 4, src + (size_t)(h - 1 - y) * w * 4, (size_t)w * 4);
    if (format != SDL_PIXELFORMAT_RGBA32 &&
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, flipped.data(), w * 4, format, flipped.data(), w * 4) != 0)
        return false;
    return SDL_UpdateTexture(tex, nullptr, flipped.data(), w * 4) == 0;
}

// Accepts short and full names: "fish", "art/fish" and "fish.png" all become "art/fish.png".
std::string ArtEntry(const std::string& name) {
    std::string e = name;
    if (e.rfind("art/", 0) != 0) e = "art/" + e;
    if (e.size() < 4 || e.compare(e.size() - 4, 4, ".png") != 0) e += ".png";
    return e;
}
}  // namespace

namespace {
uint64_t g_nextSerial = 1;
}

// Each new texture takes the next serial and so does Update, so a changed picture can be told from
// the old one even when the object is the same.
Texture::Texture(SDL_Texture* t, int w, int h) : _tex(t), _w(w), _h(h), _serial(g_nextSerial++) { live().insert(this); }

Texture::~Texture() {
    live().erase(this);
    if (_tex) SDL_DestroyTexture(_tex);
}

void Texture::ReleaseAll() {
    cache().clear();
    ahead().clear();
    for (Texture* t : live()) {
        if (t->_tex) SDL_DestroyTexture(t->_tex);
        t->_tex = nullptr;
        t->_pending.reset();
        t->_encoded.reset();
        t->_decoding = {};  // waits for a decoding still under way
    }
}

namespace {
bool Opaque(const Image& image) {
    const auto& px = image.Data();
    for (size_t i = 3; i < px.size(); i += 4)
        if (px[i] != 255) return false;
    return true;
}
}  // namespace

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    if (!RenderSystem::renderer() || image.Empty()) return FromImage(std::shared_ptr<const Image>());
    return FromImage(std::make_shared<const Image>(image));
}

std::shared_ptr<Texture> Texture::FromImage(std::shared_ptr<const Image> image) {
    if (!RenderSystem::renderer()) {
        Debug::LogError("Texture::FromImage: no renderer yet (RenderSystem::Init first)");
        return nullptr;
    }
    if (!image || image->Empty() || image->Data().size() < (size_t)image->Width() * image->Height() * 4) {
        Debug::LogError("Texture::FromImage: empty image");
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(nullptr, image->Width(), image->Height());
    tex->SetOpaque(Opaque(*image));
    tex->_pending = std::move(image);
    return tex;
}

SDL_Texture* Texture::native() const {
    if (_tex) return _tex;
    if (_encoded || _decoding.valid()) {
        Image decoded;
        bool ok;
        if (_decoding.valid()) {
            decoded = _decoding.get();
            ok = !decoded.Empty();
            // The decoding thread kept quiet: its error is told here, on the thread that logs.
            if (!ok && _encoded) ImageCodec::Decode(*_encoded, decoded);
        } else {
            ok = ImageCodec::Decode(*_encoded, decoded);
        }
        _encoded.reset();
        if (!ok || decoded.Width() != _w || decoded.Height() != _h) {
            Debug::LogError("Texture: cannot decode " + _entry);
            return nullptr;
        }
        _opaque = Opaque(decoded);
        _pending = std::make_shared<const Image>(std::move(decoded));
    }
    if (!_pending) return nullptr;
    std::shared_ptr<const Image> image = std::move(_pending);
    SDL_Renderer* r = RenderSystem::renderer();
    if (!r) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Texture* t = SDL_CreateTexture(r, RenderSystem::textureFormat(), SDL_TEXTUREACCESS_STREAMING, _w, _h);
    if (!t) {
        Debug::LogError(std::string("Texture: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (!Upload(t, *image)) {
        Debug::LogError(std::string("Texture: upload failed: ") + SDL_GetError());
        SDL_DestroyTexture(t);
        return nullptr;
    }
    _tex = t;
    return _tex;
}

bool Texture::Update(const Image& image) {
    if (!_tex && !_pending && !_encoded && !_decoding.valid()) return false;
    if (image.Width() != _w || image.Height() != _h) {
        Debug::LogError("Texture::Update: image is " + std::to_string(image.Width()) + "x" +
                        std::to_string(image.Height()) + ", texture is " + std::to_string(_w) + "x" +
                        std::to_string(_h));
        return false;
    }
    _serial = g_nextSerial++;
    if (!_tex) {
        _encoded.reset();
        _decoding = {};
        _pending = std::make_shared<const Image>(image);
        return true;
    }
    return Upload(_tex, image);
}

namespace {
bool g_keepDecoded = false;

// A PNG whose header gives a size the decoder takes: its pixels can wait until it is drawn.
bool LazyPng(const std::vector<uint8_t>& bytes, int& w, int& h) {
    bool png = false;
    return ImageCodec::ReadSize(bytes, w, h, png) && png && w > 0 && h > 0 && w <= ImageCodec::kSpriteMaxSide &&
           h <= ImageCodec::kSpriteMaxSide;
}
// The package the decoded pictures came from; another package starts the store afresh.
std::string& decodedFrom() {
    static std::string p;
    return p;
}
}  // namespace

void Texture::SetKeepDecoded(bool keep) { g_keepDecoded = keep; }

bool Texture::DecodeAhead(const std::string& name) {
    const std::string entry = ArtEntry(name);
    if (ahead().count(entry)) return true;
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    int w = 0, h = 0;
    if (!AssetPackage::Read(entry, *bytes) || !LazyPng(*bytes, w, h)) {
        Debug::LogError("Texture::DecodeAhead: no picture " + entry + " to decode");
        return false;
    }
    auto tex = std::make_shared<Texture>(nullptr, w, h);
    tex->_entry = entry;
    // The bytes stay with the texture so that a failed decoding can be told on the main thread.
    tex->_encoded = bytes;
    tex->_decoding = std::async(std::launch::async, [bytes] {
        Image image;
        ImageCodec::DecodeQuiet(*bytes, image);
        ImageCodec::ReleaseThreadState();
        return image;
    });
    ahead()[entry] = std::move(tex);
    return true;
}

void Texture::ForgetAhead() {
    for (auto& [entry, tex] : ahead())
        Debug::LogWarning("Texture: " + entry + " was decoded ahead for the first scene, which does not show it");
    ahead().clear();
}

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
    auto it = cache().find(name);
    if (it != cache().end()) return it->second;
    auto tex = LoadUncached(name);
    // Without a renderer nothing was tried: not cached, so a later call after Init may succeed.
    if (RenderSystem::renderer()) cache()[name] = tex;
    return tex;
}

std::shared_ptr<Texture> Texture::LoadUncached(const std::string& name) {
    std::shared_ptr<Texture> tex;
    std::vector<uint8_t> bytes;
    Image image;
    const std::string entry = ArtEntry(name);
    if (!RenderSystem::renderer()) {
        Debug::LogError("Texture::Load(" + name + "): no renderer yet");
        return nullptr;  // not cached: a later call after Init may succeed
    }
    // Tools that boot the game many times in one process keep the decoded pictures and decode each once.
    struct Decoded {
        std::shared_ptr<const Image> image;
        bool opaque;
    };
    static std::map<std::string, Decoded> decoded;
    auto d = decoded.find(entry);
    if (auto a = ahead().find(entry); a != ahead().end()) {
        tex = std::move(a->second);
        ahead().erase(a);
    } else if (d != decoded.end() && AssetPackage::Path() == decodedFrom()) {
        tex = std::make_shared<Texture>(nullptr, d->second.image->Width(), d->second.image->Height());
        tex->SetOpaque(d->second.opaque);
        tex->_pending = d->second.image;
    } else if (!AssetPackage::Read(entry, bytes)) {
        Debug::LogError("Texture::Load: no asset " + entry);
    } else if (int w = 0, h = 0; !g_keepDecoded && LazyPng(bytes, w, h)) {
        tex = std::make_shared<Texture>(nullptr, w, h);
        tex->_encoded = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        tex->_entry = entry;
    } else if (!ImageCodec::Decode(bytes, image)) {
        Debug::LogError("Texture::Load: cannot decode " + entry);
    } else {
        if (decodedFrom() != AssetPackage::Path()) decoded.clear();
        decodedFrom() = AssetPackage::Path();
        auto shared = std::make_shared<const Image>(std::move(image));
        tex = FromImage(shared);
        if (g_keepDecoded && tex) decoded[entry] = {shared, tex->opaque()};
    }
    return tex;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> tex, Rect region, Vector2 pivot, float pixelsPerUnit) {
    if (!tex) {
        Debug::LogError("Sprite::Create: no texture");
        return nullptr;
    }
    Rect full{0, 0, (float)tex->width(), (float)tex->height()};
    Rect r = region;
    r.x = std::clamp(r.x, 0.0f, full.width);
    r.y = std::clamp(r.y, 0.0f, full.height);
    // Uses the x already clamped: in a texture 100 wide, x 80 and width 50 leave a width of 20.
    r.width = std::clamp(r.width, 0.0f, full.width - r.x);
    r.height = std::clamp(r.height, 0.0f, full.height - r.y);
    if (r.width <= 0 || r.height <= 0) {
        Debug::LogWarning("Sprite::Create: region outside the texture; using the whole texture");
        r = full;
    } else if (r.x != region.x || r.y != region.y || r.width != region.width || r.height != region.height) {
        Debug::LogWarning("Sprite::Create: region clipped to the texture");
    }
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(pixelsPerUnit > 0)) {
        Debug::LogWarning("Sprite::Create: pixelsPerUnit must be positive; using 100");
        pixelsPerUnit = 100;
    }
    auto s = std::make_shared<Sprite>();
    s->_tex = std::move(tex);
    s->_rect = r;
    s->_pivot = pivot;
    s->_ppu = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromImage(const Image& image, Vector2 pivot, float pixelsPerUnit) {
    auto tex = Texture::FromImage(image);
    if (!tex) return nullptr;
    return Create(tex, {0, 0, (float)tex->width(), (float)tex->height()}, pivot, pixelsPerUnit);
}

namespace {
std::shared_ptr<Sprite> WholeTexture(std::shared_ptr<Texture> tex, Vector2 pivot, float pixelsPerUnit) {
    if (!tex) return nullptr;
    // The size is read before the call below moves the pointer away.
    Rect whole{0, 0, (float)tex->width(), (float)tex->height()};
    return Sprite::Create(std::move(tex), whole, pivot, pixelsPerUnit);
}
}  // namespace

// Goes round the name cache, so each call makes a texture of its own, with a centred pivot and 100
// pixels per unit.
std::shared_ptr<Sprite> Sprite::LoadUncached(const std::string& name) {
    return WholeTexture(Texture::LoadUncached(name), {0.5f, 0.5f}, 100);
}

// The texture is shared through the cache but the sprite is new on each call, so one picture can
// be used with different pivots and scales.
std::shared_ptr<Sprite> Sprite::Load(const std::string& name, Vector2 pivot, float pixelsPerUnit) {
    return WholeTexture(Texture::Load(name), pivot, pixelsPerUnit);
}
