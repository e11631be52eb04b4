#pragma once
/// A UI label: text in the game font, aligned in its rectangle, wrapped, with colour markup and an optional shadow.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

class Font;
class Texture;

class Text : public Graphic {
public:
    enum class WrapMode { Wrap, Overflow };
    enum class Style { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    /// Glyph size in canvas units.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Kept for scripts; the game font has one style.
    Style fontStyle = Style::Normal;
    /// Renders <color=…> markup as coloured runs.
    bool supportRichText = true;
    WrapMode horizontalOverflow = WrapMode::Wrap;
    float lineSpacing = 1;
    /// A copy of the text behind it, offset in canvas units; drawn when shadowColor has alpha.
    Color shadowColor = Color::clear();
    Vector2 shadowOffset{4, -4};
    /// A ring of outlineWidth canvas units around the glyphs; drawn when outlineColor has alpha.
    Color outlineColor = Color::clear();
    float outlineWidth = 4;
    /// None uses Font::Default().
    std::shared_ptr<Font> font;

    /// Size the text needs in canvas units (wrapped to the current width when wrapping).
    Vector2 PreferredSize();
    void Draw(float groupAlpha) override;
    Text();
    ~Text() override;

private:
    struct Cache;
    /// Lays the text out for its current settings; with rasterise, also makes its pictures. False when there is
    /// nothing to draw.
    bool Rebuild(float pixelsPerUnit, bool rasterise);
    std::unique_ptr<Cache> _cache;
};
