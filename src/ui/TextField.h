#pragma once
/// A one-line text input: a press on it starts typing (the keyboard's text, Backspace erases), Return, Escape or a
/// press elsewhere ends it. Each change of the text is told to onChanged; the end of typing to onDone.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

class Text;

class TextField : public Selectable {
public:
    /// The label that shows the text (and the caret while typing).
    Ref<Text> label;
    /// Shown greyed while the text is empty.
    std::string placeholder;
    /// Most characters (code points) the text may hold.
    size_t maxLength = 40;
    /// The label's glyph size; a text too long for one line at it is shown smaller, down to minFontSize, and past that
    /// cut to what fits behind an ellipsis (its end while typing, its start after).
    int fontSize = 40, minFontSize = 22;
    std::function<void(const std::string&)> onChanged;
    std::function<void()> onDone;

    const std::string& text() const { return _text; }
    /// Sets the text without telling onChanged (an undo puts it back).
    void SetText(const std::string& text);
    bool focused() const { return _focused; }
    /// Whether this frame's keys are the field's: it is focused, or typing ended in this frame.
    bool typing() const;
    void Focus();
    void Blur();

    void OnPointerUp(Vector2 p, bool over) override;
    void Update() override;
    void OnDisable() override;

private:
    void Show();
    std::string _text;
    bool _focused = false;
    uint64_t _focusSerial = 0;  // the input frame that focused it: that frame's press is its own
    uint64_t _blurSerial = 0;   // the input frame typing ended in
};
