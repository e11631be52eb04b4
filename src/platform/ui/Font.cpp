/*
 * Keeps a font's bytes in memory and opens a TTF handle for each pixel size on demand. FromFile
 * hands its bytes to FromBytes, which tests them by opening one size; Default tries the packaged
 * font, then the default path, and shares the result. Handles read from _bytes and belong to the
 * Font, so callers must not close them or use them after the Font is gone.
 */
#include "platform/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/storage/AssetPackage.h"

namespace {
std::string g_defaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
std::shared_ptr<Font> g_default;
// Remembers a failed attempt too, so Default() does not read and log again on each call;
// ClearDefault resets it.
bool g_defaultTried = false;
constexpr const char* kPackaged = "fonts/DejaVuSans-Bold.ttf";

bool EnsureTtf() {
    // TTF_Init counts its calls, so it is made only when the library is not running yet.
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    Debug::LogError(std::string("Font: TTF_Init failed: ") + TTF_GetError());
    return false;
}
}  // namespace

Font::~Font() {
    // Handles must not be closed once the library has shut down, so a font that outlives it skips
    // this.
    if (TTF_WasInit())
        for (auto& [size, f] : _sizes) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, const std::string& name) {
    if (bytes.size() < 12) {
        Debug::LogError("Font: '" + name + "' is too short to be a font");
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    f->_name = name;
    // The bytes must be in their final place before AtSize runs, because TTF keeps reading through
    // a pointer to them.
    f->_bytes = std::move(bytes);
    if (!f->AtSize(16)) return nullptr;  // proves the bytes are a font
    return f;
}

std::shared_ptr<Font> Font::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Font: cannot read '" + path + "'");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::move(bytes), path);
}

std::shared_ptr<Font> Font::Default() {
    if (g_default || g_defaultTried) return g_default;
    g_defaultTried = true;
    std::vector<uint8_t> bytes;
    if (AssetPackage::IsOpen() && AssetPackage::Read(kPackaged, bytes))
        g_default = FromBytes(std::move(bytes), kPackaged);
    if (!g_default) g_default = FromFile(g_defaultPath);
    if (!g_default) Debug::LogError("Font: no game font (package or " + g_defaultPath + "); texts will not draw");
    return g_default;
}

void Font::SetDefaultPath(const std::string& path) {
    g_defaultPath = path;
    ClearDefault();
}

void Font::ClearDefault() {
    g_default.reset();
    g_defaultTried = false;
}

TTF_Font* Font::AtSize(int px) {
    // Clamping before the lookup makes out-of-range sizes share an entry: 0 and -5 both use the
    // handle for 1.
    px = std::max(1, std::min(px, 1000));
    auto it = _sizes.find(px);
    if (it != _sizes.end()) return it->second;
    if (!EnsureTtf()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), (int)_bytes.size());
    // The argument 1 makes TTF free rw, also when opening fails.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!f) {
        Debug::LogError("Font: cannot open '" + _name + "' at " + std::to_string(px) + " px: " + TTF_GetError());
        // A failure is not cached, so the next call for this size tries again.
        return nullptr;
    }
    _sizes[px] = f;
    return f;
}
