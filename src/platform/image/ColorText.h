#pragma once
/// Colours as text: "#RRGGBB" out; HTML hex forms and a few colour names in.
#include <string>

#include "platform/core/Math.h"

class ColorText {
public:
    /// "#RRGGBB", upper case; each channel is clamp(c, 0, 1) * 255 rounded to nearest, halves to even.
    static std::string ToHexRGB(Color color);
    /// "#RRGGBBAA", channels as in ToHexRGB.
    static std::string ToHexRGBA(Color color);
    /// Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (any case) and names such as "red" or "lightblue".
    /// False leaves `color` unchanged.
    static bool TryParseHtmlString(const std::string& text, Color& color);
    /// A stored colour text as TryParseHtmlString reads it; opaque white and a warning when it does not parse.
    static Color FromHex(const std::string& hex);
};
