/*
 * Turns anchors, pivots and sizes into rectangles by recursing towards the canvas. rect() gives
 * the size in local space, CanvasMapping combines it with the parent's mapping, and GetCanvasRect
 * and GetWorldRect apply that mapping and then the pixel scale. Outside a held pass everything is
 * worked out again on each call, so edits show at once. During one, values already stored are
 * reused, so layout changes must wait until the hold ends.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace {
// The held pass's number, or 0 while the layout may change.
uint64_t g_heldPass = 0, g_lastPass = 0;
}  // namespace

// A fresh number makes the results stored in earlier passes stale at once, without visiting the
// elements.
void RectTransform::HoldLayout(bool hold) { g_heldPass = hold ? ++g_lastPass : 0; }

RectTransform* RectTransform::Of(GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* r = obj->GetComponent<RectTransform>()) return r;
    return obj->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// An object with a canvas is a root even under another rectangle, so its size comes from the
// screen and not from the parent.
bool RectTransform::IsRoot() const { return GetComponent<Canvas>() != nullptr || parentRect() == nullptr; }

Canvas* RectTransform::canvas() const {
    // The pass number is tested rather than the pointer, so that finding no canvas is remembered
    // too.
    if (g_heldPass && _canvasPass == g_heldPass) return _heldCanvas;
    Canvas* found = nullptr;
    for (Transform* t = transform(); t && !found; t = t->parent()) found = t->gameObject()->GetComponent<Canvas>();
    if (g_heldPass) _canvasPass = g_heldPass, _heldCanvas = found;
    return found;
}

float RectTransform::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

Rect RectTransform::rect() const {
    if (g_heldPass && _rectPass == g_heldPass) return _heldRect;
    Vector2 size;
    if (IsRoot()) {
        Canvas* c = canvas();
        size = c ? c->size() : Vector2{(float)Screen::width(), (float)Screen::height()};
    } else {
        Rect p = parentRect()->rect();
        // Anchors 0 to 1 in a parent 400 wide with sizeDelta.x = -20 give 380; with equal anchors
        // the size is sizeDelta itself.
        size = {(anchorMax.x - anchorMin.x) * p.width + sizeDelta.x,
                (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y};
    }
    // Local coordinates have the pivot at 0: a width of 200 with pivot.x 0.25 spans -50 to 150.
    Rect r{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (g_heldPass) _rectPass = g_heldPass, _heldRect = r;
    return r;
}

RectTransform::Mapping RectTransform::CanvasMapping() const {
    if (g_heldPass && _mappingPass == g_heldPass) return _heldMapping;
    Mapping m = WorkOutMapping();
    if (g_heldPass) _mappingPass = g_heldPass, _heldMapping = m;
    return m;
}

RectTransform::Mapping RectTransform::WorkOutMapping() const {
    Vector3 ls = transform()->localScale();
    Vector2 own{ls.x * _feedbackScale, ls.y * _feedbackScale};
    if (IsRoot()) {
        Rect r = rect();
        return {{-r.x, -r.y}, {1, 1}};  // the canvas fills the screen; its pivot sits at pivot * size
    }
    RectTransform* parent = parentRect();
    Mapping pm = parent->CanvasMapping();
    Rect pr = parent->rect();
    Vector2 aMin{pr.x + anchorMin.x * pr.width, pr.y + anchorMin.y * pr.height};
    Vector2 aMax{pr.x + anchorMax.x * pr.width, pr.y + anchorMax.y * pr.height};
    // The reference point lies between the anchors at the pivot's fraction: anchors at -200 and
    // 200 with pivot 0.5 give 0.
    Vector2 ref{Mathf::Lerp(aMin.x, aMax.x, pivot.x), Mathf::Lerp(aMin.y, aMax.y, pivot.y)};
    Vector2 pos = ref + _anchoredPosition;
    // The pivot's position uses only the parent's scale; the element's own scale goes into the
    // mapping for what lies inside it, so a feedback scale shrinks it around its pivot.
    return {{pm.origin.x + pm.scale.x * pos.x, pm.origin.y + pm.scale.y * pos.y},
            {pm.scale.x * own.x, pm.scale.y * own.y}};
}

Vector2 RectTransform::LocalToCanvas(Vector2 p) const {
    Mapping m = CanvasMapping();
    return {m.origin.x + m.scale.x * p.x, m.origin.y + m.scale.y * p.y};
}

Vector2 RectTransform::CanvasToLocal(Vector2 p) const {
    Mapping m = CanvasMapping();
    // A scale near zero cannot be inverted, so that axis yields 0, the pivot, instead of a huge or
    // infinite value.
    auto inv = [](float v, float s) { return std::fabs(s) < 1e-6f ? 0.0f : v / s; };
    return {inv(p.x - m.origin.x, m.scale.x), inv(p.y - m.origin.y, m.scale.y)};
}

Rect RectTransform::GetCanvasRect() const {
    Rect r = rect();
    Vector2 a = LocalToCanvas({r.x, r.y}), b = LocalToCanvas({r.x + r.width, r.y + r.height});
    // A negative scale swaps the corners; the minimum and absolute values keep the width and
    // height from going negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect RectTransform::GetWorldRect() const {
    Rect r = GetCanvasRect();
    float s = pixelsPerUnit();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* p = IsRoot() ? nullptr : parentRect();
    Rect pr = p ? p->rect() : Rect{};
    // Solves the formula in rect() for sizeDelta: a width of 300 with anchors 0 to 1 in a parent
    // 400 wide needs -100. Without a parent rectangle the anchors add nothing and sizeDelta is the
    // size.
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * pr.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * pr.height;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
}
