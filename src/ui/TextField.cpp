#include "ui/TextField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace {
constexpr Color kTextColor{0.14f, 0.2f, 0.29f, 1}, kPlaceholderColor{0.14f, 0.2f, 0.29f, 0.45f};
// Seconds the caret shows, then hides.
constexpr float kBlink = 0.5f;

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Drops the last code point (its continuation bytes with it).
void PopCodePoint(std::string& s) {
    while (!s.empty() && ((unsigned char)s.back() & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// Drops the first code point.
void DropFirstCodePoint(std::string& s) {
    size_t n = s.empty() ? 0 : 1;
    while (n < s.size() && ((unsigned char)s[n] & 0xC0) == 0x80) ++n;
    s.erase(0, n);
}

constexpr const char* kEllipsis = "\xE2\x80\xA6";
}  // namespace

void TextField::SetText(const std::string& text) {
    _text = text;
    Show();
}

void TextField::Focus() {
    if (_focused) return;
    _focused = true;
    _focusSerial = Input::frameSerial();
    Show();
}

void TextField::Blur() {
    if (!_focused) return;
    _focused = false;
    _blurSerial = Input::frameSerial();
    Show();
    if (onDone) onDone();
}

bool TextField::typing() const { return _focused || _blurSerial == Input::frameSerial(); }

void TextField::OnPointerUp(Vector2 p, bool over) {
    Selectable::OnPointerUp(p, over);
    if (over && IsInteractable()) Focus();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

void TextField::Update() {
    if (!_focused) return;
    // A press anywhere but on the field ends typing.
    if (Input::rawDown() && Input::frameSerial() != _focusSerial) {
        Vector3 m = Input::mousePosition();
        GameObject* hit = UISystem::HitTest({m.x, m.y});
        bool mine = false;
        for (Transform* t = hit ? hit->transform() : nullptr; t && !mine; t = t->parent()) mine = t == transform();
        if (!mine) {
            Blur();
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        Blur();
        return;
    }
    std::string t = _text;
    if (Input::GetKeyDown(KeyCode::Backspace)) PopCodePoint(t);
    for (unsigned char c : Input::inputString()) {
        // Typed text is printable: control characters never reach the title.
        if (c < 0x20 || c == 0x7f) continue;
        t += (char)c;
    }
    while (CodePoints(t) > maxLength) PopCodePoint(t);
    if (t != _text) {
        _text = t;
        if (onChanged) onChanged(_text);
    }
    Show();
}

void TextField::Show() {
    Text* l = label.get();
    if (!l) return;
    bool caret = _focused && std::fmod(Time::unscaledTime(), 2.0 * kBlink) < kBlink;
    const std::string end = caret ? "|" : _focused ? " " : "";
    if (_text.empty() && !_focused) {
        l->text = placeholder;
        l->SetColor(kPlaceholderColor);
    } else {
        l->text = _text + end;
        l->SetColor(kTextColor);
    }
    // One line, made smaller until it fits the field.
    l->horizontalOverflow = Text::WrapMode::Overflow;
    auto* rect = l->GetComponent<RectTransform>();
    float room = rect ? rect->sizeDelta.x : 1e9f;
    l->fontSize = fontSize;
    while (l->fontSize > minFontSize && l->PreferredSize().x > room) l->fontSize -= 2;
    if (l->PreferredSize().x <= room || _text.empty()) return;
    // Still too long at the smallest size: it would run out over the buttons beside the field. While typing the end
    // shows, where the caret is; else the start. An ellipsis marks the part left out.
    std::string shown = _text;
    auto fits = [&] {
        l->text = _focused ? kEllipsis + shown + end : shown + kEllipsis;
        return l->PreferredSize().x <= room;
    };
    while (!shown.empty() && !fits()) {
        if (_focused)
            DropFirstCodePoint(shown);
        else
            PopCodePoint(shown);
    }
}
