#pragma once
/// A one-line note low in the play HUD, above the banner band: why the last attempt failed, or a tip about what
/// is new.
/// It fades in, stays for a while and fades out; a new note takes the place of the one showing.
#include <string>

#include "platform/core/Component.h"

class CanvasGroup;
class Text;

class HudNote : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Text> label;
    /// Seconds of each fade.
    static constexpr float kFadeSeconds = 0.3f;

    /// Shows text for `seconds` of game time (the fades not counted), its glyphs stepped down to stay on the
    /// note's one line when it is long.
    void Show(const std::string& text, float seconds);
    /// The text shown now, or empty when no note is up.
    std::string shown() const;

private:
    // The label's own glyph size, taken at the first note: a long note steps it down for itself only.
    int _fontSize = 0;
};
