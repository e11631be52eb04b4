/*
 * Turns a press or drag position into a value and shows that value through the anchors of the fill
 * and the handle. SetFromPointer maps the pointer along the track and goes through SetValue, which
 * clamps, redraws and notifies; UpdateVisuals runs again in each LateUpdate, so changes to the
 * public limits show as well.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Log.h"

float Slider::Clamp(float v) const {
    if (std::isnan(v)) {
        Debug::LogWarning("Slider: value is not a number; using the minimum");
        v = minValue;
    }
    // The limits may be given in reverse, and std::clamp needs them in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValueWithoutNotify(float v) {
    _value = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float old = _value;
    _value = Clamp(v);
    UpdateVisuals();
    if (_value != old) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    return std::fabs(span) < 1e-9f ? 0.0f : Mathf::Clamp01((_value - minValue) / span);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (auto* f = fillRect.get()) {
        f->anchorMin = {0, f->anchorMin.y};
        f->anchorMax = {t, f->anchorMax.y};
        // With no extra size the fill spans exactly from anchor 0 to t.
        f->sizeDelta.x = 0;
        f->SetAnchoredPosition({0, f->anchoredPosition().y});
    }
    if (auto* h = handleRect.get()) {
        h->anchorMin = {t, h->anchorMin.y};
        h->anchorMax = {t, h->anchorMax.y};
        h->SetAnchoredPosition({0, h->anchoredPosition().y});
    }
}

void Slider::SetFromPointer(Vector2 p) {
    // The track is the handle's parent when there is a handle, else the fill's parent, else the slider itself.
    RectTransform* track = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    Rect r = track->GetWorldRect();
    if (r.width <= 0) return;
    // A track starting at 100 and 200 wide, pressed at 150, gives 0.25; on 0..10 that is 2.5, or 3
    // with wholeNumbers.
    float t = Mathf::Clamp01((p.x - r.x) / r.width);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(Vector2 p) {
    Selectable::OnPointerDown(p);
    SetFromPointer(p);
}

void Slider::OnPointerDrag(Vector2 p, bool) {
    Selectable::OnPointerDrag(p, true);  // a slider stays held while dragged off it
    SetFromPointer(p);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}
