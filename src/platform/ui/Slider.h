#pragma once
/// A horizontal value control between minValue and maxValue: a fill bar and a handle, set by pressing and dragging.
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class Slider : public Selectable {
public:
    Slider() { pressedScale = 1; }

    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    /// Stretched from the left of its parent up to the value.
    Ref<RectTransform> fillRect;
    /// Moved along its parent to the value.
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return _value; }
    /// Clamps into min..max (rounding when wholeNumbers) and tells the listeners when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 between min and max.
    float normalizedValue() const;

    void OnPointerDown(Vector2 p) override;
    void OnPointerDrag(Vector2 p, bool over) override;
    bool ownsDrag() const override { return true; }
    void LateUpdate() override;

private:
    void SetFromPointer(Vector2 p);
    void UpdateVisuals();
    float Clamp(float v) const;
    float _value = 0;
};
