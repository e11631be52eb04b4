/*
 * Gives drawable elements a hit test and a final colour. Awake makes sure the object has the
 * RectTransform that the hit test looks up on each call; without one nothing is hit.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::Raycast(Vector2 p) const {
    auto* rt = rectTransform();
    return rt && rt->GetWorldRect().Contains(p);
}

Color Graphic::FinalColor(float groupAlpha) const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * groupAlpha};
}
