/*
 * Keeps one flag for whether the control is held and turns it, with the interactable state, into a
 * tint on the target graphic and a scale on the object. Pointer calls and SetInteractable change
 * the state and refresh through ApplyLook at once, and LateUpdate refreshes again each frame.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void Selectable::Awake() { RectTransform::Of(gameObject()); }

Graphic* Selectable::Target() const {
    if (targetGraphic) return targetGraphic.get();
    return GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    _interactable = on;
    // Forgets the hold, so that switching the control on again does not show it pressed.
    if (!on) _pressed = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowInteraction(gameObject()); }

void Selectable::ApplyLook() {
    bool usable = IsInteractable();
    if (Graphic* g = Target()) g->SetTint(!usable ? disabledColor : _pressed ? pressedColor : normalColor);
    if (auto* rt = GetComponent<RectTransform>()) rt->SetFeedbackScale(usable && _pressed ? pressedScale : 1.0f);
}

void Selectable::LateUpdate() { ApplyLook(); }  // canvas groups above may have changed

void Selectable::OnDisable() {
    _pressed = false;
    ApplyLook();
}

void Selectable::OnPointerDown(Vector2) {
    _pressed = true;
    ApplyLook();
}

void Selectable::OnPointerDrag(Vector2, bool over) {
    if (_pressed == over) return;
    _pressed = over;
    ApplyLook();
}

void Selectable::OnPointerUp(Vector2, bool) {
    _pressed = false;
    ApplyLook();
}

void Selectable::OnPointerCancel() {
    _pressed = false;
    ApplyLook();
}
