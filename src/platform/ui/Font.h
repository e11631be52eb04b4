#pragma once
/// A TrueType font read once from bytes, opened at each pixel size it is asked for.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

class Font {
public:
    ~Font();
    /// A font from the bytes of a .ttf file; none (with a logged error) when they are no font.
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, const std::string& name = "font");
    static std::shared_ptr<Font> FromFile(const std::string& path);
    /// The game font: "fonts/DejaVuSans-Bold.ttf" from the asset package, else the file at the default path.
    static std::shared_ptr<Font> Default();
    /// The file the default font falls back to when the package has none.
    static void SetDefaultPath(const std::string& path);
    /// Forgets the default font (the next Default() reads it again).
    static void ClearDefault();

    /// The font opened at a pixel size held to 1..1000 (cached); none when it cannot be opened.
    TTF_Font* AtSize(int pixelSize);
    const std::string& name() const { return _name; }

private:
    Font() = default;
    std::string _name;
    std::vector<uint8_t> _bytes;  // TTF reads glyphs from these for as long as a size is open
    std::map<int, TTF_Font*> _sizes;
};
