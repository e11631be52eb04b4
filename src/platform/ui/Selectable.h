#pragma once
/// Base of the controls a press works (buttons, sliders): interactable state and its look on a target graphic.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class Selectable : public Component {
public:
    /// The graphic tinted for the control's state; none uses the Graphic on this object.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    /// Scale while held down.
    float pressedScale = 0.95f;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on);
    /// Interactable itself and not switched off by a canvas group above it.
    bool IsInteractable() const;
    bool pressed() const { return _pressed; }

    // Pointer handling, called by the UISystem (positions in screen pixels, origin bottom-left).
    virtual void OnPointerDown(Vector2 p);
    /// The pointer moved while this control holds the press; `over` tells whether it is still on it.
    virtual void OnPointerDrag(Vector2 p, bool over);
    /// The press ended; `over` when it ended on this control.
    virtual void OnPointerUp(Vector2 p, bool over);
    /// The press was taken over (by a scroll drag) and must not act.
    virtual void OnPointerCancel();
    /// Whether a drag starting on this control is the control's own (a slider) rather than a scroll.
    virtual bool ownsDrag() const { return false; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    Graphic* Target() const;
    void ApplyLook();

private:
    bool _interactable = true;
    bool _pressed = false;  // held and over the control
};
