#pragma once
/// A short text that slides into view and goes by itself after a given time.
#include <string>

class Toast {
public:
    enum class Position { top = 0, bottom = 1 };

    /// Where the box comes to rest for top: anchored to the top edge, canvas units; mirrored for bottom. A banner
    /// shown at the same edge moves it further in by the banner's height.
    static constexpr float kShownY = -200;
    /// Seconds the slide-in takes.
    static constexpr float kSlideSeconds = 0.5f;
    /// Smallest glyphs a long message steps down to so as to stay on its plate, canvas units.
    static constexpr int kMinFontSize = 30;

    /// Shows message for duration seconds of game time, at the top or the bottom of the screen, in the place of a
    /// message still showing.
    static void ShowMessage(const std::string& message, Position position, float duration);
};
