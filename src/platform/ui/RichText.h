#pragma once
/// Markup in UI text: "<color=#ff0000>red</color>", "<color=orange>…</color>"; <b>, <i> and <size> are accepted and
/// dropped.
#include <string>
#include <vector>

#include "platform/core/Math.h"

class RichText {
public:
    /// A stretch of text drawn in one colour; `marked` when the colour came from markup.
    struct Run {
        std::string text;
        Color color;
        bool marked = false;
        bool operator==(const Run&) const = default;
    };
    /// Splits text into runs; unknown or broken tags stay as literal text. Neighbouring runs of one colour merge.
    static std::vector<Run> Parse(const std::string& text, Color baseColor);
    /// The text without its tags.
    static std::string Strip(const std::string& text);
};
