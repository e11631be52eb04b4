#pragma once
/// Textures and sprites: a region of a texture with a pivot and pixels per world unit.
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/image/Image.h"
struct SDL_Texture;

/// A GPU texture owned by the renderer; shared by the sprites cut from it.
class Texture {
public:
    ~Texture();
    /// A texture of an image (rows bottom-up, RGBA). Needs the renderer (RenderSystem::Init); the pixels go to
    /// the renderer when the texture is first drawn, so a picture nothing draws (a headless run's) costs no upload.
    static std::shared_ptr<Texture> FromImage(const Image& image);
    /// The same without a copy of the pixels: the texture shares the image until it uploads it.
    static std::shared_ptr<Texture> FromImage(std::shared_ptr<const Image> image);
    /// Loads "art/<name>.png" from the asset package once and caches it; none when missing.
    static std::shared_ptr<Texture> Load(const std::string& name);
    /// Loads "art/<name>.png" without caching it: it goes with the last sprite that shows it. For a full-screen
    /// picture only one scene shows (8 MB at 1080 × 1920), so it is not kept beside the next scene's.
    static std::shared_ptr<Texture> LoadUncached(const std::string& name);
    /// Starts decoding the packaged picture "art/<name>.png" on a thread of its own while the window is still
    /// being made (the first scene's backdrop); the next Load or LoadUncached of the name takes it, and its first
    /// draw waits for the decoding only if it is still under way. Needs the package, not the renderer; false (logged)
    /// when the package has no such picture. A picture nothing takes is let go by ForgetAhead or ReleaseAll.
    static bool DecodeAhead(const std::string& name);
    /// Lets go of the pictures decoded ahead that no Load took, each named in a warning: called once the first
    /// scene is built, it tells of a picture that scene no longer shows (and frees its pixels).
    static void ForgetAhead();
    /// Keeps decoded pictures across renderer restarts (tools that boot the game many times); off in the game.
    static void SetKeepDecoded(bool keep);
    int width() const { return _w; }
    int height() const { return _h; }
    /// The renderer's texture, uploaded now if it was not yet; null once the renderer went away.
    SDL_Texture* native() const;
    /// Every pixel fully opaque: drawn without blending when its tint is opaque too (much cheaper in software).
    bool opaque() const { return _opaque; }
    /// Different for every texture made and every change of its pixels (frame signatures use it).
    uint64_t serial() const { return _serial; }
    void SetOpaque(bool o) { _opaque = o; }

    /// Takes ownership of a native texture of w × h pixels.
    Texture(SDL_Texture* t, int w, int h);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    /// Replaces the pixels with an image of the same size; false (logged) when sizes differ.
    bool Update(const Image& image);
    /// Renderer use: frees every native texture before the renderer goes away and empties the Load cache.
    static void ReleaseAll();

private:
    mutable SDL_Texture* _tex = nullptr;
    mutable std::shared_ptr<const Image> _pending;  // pixels not yet uploaded
    // A packaged picture not yet decoded: decoded when first drawn, so one that waits hidden (a popup's frame,
    // the links panel) costs neither the time to the first frame nor its pixels' memory.
    mutable std::shared_ptr<const std::vector<uint8_t>> _encoded;
    mutable std::future<Image> _decoding;  // DecodeAhead's decoding (an empty picture when it failed)
    std::string _entry;
    int _w = 0, _h = 0;
    mutable bool _opaque = false;
    uint64_t _serial = 0;
};

/// A region of a texture drawn at pixelsPerUnit image pixels per world unit around its pivot.
class Sprite {
public:
    /// A sprite of a region (pixels, origin bottom-left) of a texture, pivot in 0..1 of the region.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> tex, Rect region, Vector2 pivot,
                                          float pixelsPerUnit = 100);
    /// A sprite of a whole image (a copy of it goes to the renderer when the sprite is first drawn).
    static std::shared_ptr<Sprite> FromImage(const Image& image, Vector2 pivot, float pixelsPerUnit = 100);
    /// The whole packaged picture "art/<name>.png" with the given pivot; none when missing.
    static std::shared_ptr<Sprite> Load(const std::string& name, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100);
    /// The same from a texture that is not cached (Texture::LoadUncached).
    static std::shared_ptr<Sprite> LoadUncached(const std::string& name);

    const std::shared_ptr<Texture>& texture() const { return _tex; }
    Rect rect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _ppu; }
    /// Size in world units at scale 1.
    Vector2 boundsSize() const { return {_rect.width / _ppu, _rect.height / _ppu}; }

private:
    std::shared_ptr<Texture> _tex;
    Rect _rect;
    Vector2 _pivot{0.5f, 0.5f};
    float _ppu = 100;
};
