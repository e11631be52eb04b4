#pragma once
/// Static helpers: whether the screen is a tablet, colours from text, short number texts and rounding.
#include <string>

#include "platform/core/Math.h"

class Helper {
public:
    /// Diagonal from which a screen (with a larger side of at least kMinTabletSide pixels) is a tablet, in inches.
    static constexpr float kTabletInches = 6.5f;
    static constexpr float kMinTabletSide = 800;

    /// Whether a screen of width × height pixels at dpi dots per inch is a tablet; −1 takes the current screen's value.
    static bool IsTablet(float width = -1, float height = -1, float dpi = -1);
    /// The colour of an HTML colour text; opaque white when it does not parse.
    static Color SetColor(const std::string& colorCode);
    /// A short text: "999", "1.5K" (one decimal), "2.35M" (two decimals); halves round to even.
    static std::string FormatNumber(float value);
    /// value rounded to `places` decimals, halves to the even neighbour (12.5 → 12).
    static double RoundUp(double value, int places);
};
