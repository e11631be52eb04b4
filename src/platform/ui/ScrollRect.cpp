/*
 * Moves a content rectangle behind a masked viewport by changing its anchored position. Drags,
 * wheel steps, ScrollBy, ScrollToShow and the normalized setters compute a position and hand it to
 * SetContentAnchoredPosition, which applies the axis locks and notifies listeners. CalculateOffset
 * measures how far the content lies outside its ends; clamping and spring-back rest on it.
 * LateUpdate runs glide and spring while no drag is held, and samples the velocity during one.
 * Rectangles are in canvas units, anchored positions in the parent's units, and ContentParentScale
 * converts between them.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectMask2D.h"

namespace {
float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }

// How far an overstretched content follows the pointer: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign of over and stays below viewSize however large over gets: 100 over
    // in a view of 200 gives 200 * (1 - 1 / 1.275), about 43.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring. The velocity is both read and updated, so the caller
// must hand the same value back on the next frame; e approximates exp(-x).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Reaching or passing the target counts as arrival, so the spring ends there instead of
    // swinging to the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return GetComponent<RectTransform>();
}

void ScrollRect::EnsureMask() {
    if (auto* v = viewRect())
        if (!v->gameObject()->GetComponent<RectMask2D>()) v->gameObject()->AddComponent<RectMask2D>();
}

void ScrollRect::Start() { EnsureMask(); }

void ScrollRect::OnDisable() {
    _dragging = false;
    velocity = {};
}

Vector2 ScrollRect::ContentParentScale() const {
    RectTransform* p = content ? content->parentRect() : nullptr;
    Vector2 s = p ? p->canvasScale() : Vector2{1, 1};
    // Callers divide by this, so a scale collapsed to nearly 0 is replaced by 1.
    return {std::fabs(s.x) < 1e-6f ? 1 : s.x, std::fabs(s.y) < 1e-6f ? 1 : s.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    RectTransform* view = viewRect();
    if (!content || !view || movementType == MovementType::Unrestricted) return offset;
    Rect v = view->GetCanvasRect(), c = content->GetCanvasRect();
    Vector2 pivot = content->pivot;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float vMin = a == 0 ? v.x : v.y, vSize = a == 0 ? v.width : v.height;
        float cMin = (a == 0 ? c.x : c.y) + Axis(delta, a), cSize = a == 0 ? c.width : c.height;
        float cMax = cMin + cSize;
        if (cSize < vSize) {  // a short content rests where its pivot puts it
            float excess = vSize - cSize;
            // Widening the span to the view's size makes both edge differences equal, which leaves
            // one resting place: pivot 1 lines up the upper edges, pivot 0 the lower ones.
            cMin -= excess * Axis(pivot, a);
            cMax += excess * (1 - Axis(pivot, a));
        }
        // With a view of 0..100 and a content of 0..300, a delta of 20 leaves a gap below and
        // gives -20; a delta of -220 puts the upper edge at 80 and gives 20. In between the result
        // is 0.
        float minOffset = vMin - cMin, maxOffset = vMin + vSize - cMax;
        if (minOffset < -0.001f)
            Axis(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            Axis(offset, a) = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    if (!content) return;
    if (!horizontal) p.x = content->anchoredPosition().x;
    if (!vertical) p.y = content->anchoredPosition().y;
    if (p == content->anchoredPosition()) return;
    content->SetAnchoredPosition(p);
    // Sent after the move, because both normalized positions are read from the content's new
    // rectangle.
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::OnBeginDrag(Vector2 p) {
    if (!content) return;
    float ppu = content->pixelsPerUnit();
    _dragging = true;
    velocity = {};
    _pointerStart = p / ppu;
    _contentStart = content->anchoredPosition();
    _prevPosition = _contentStart;
}

void ScrollRect::OnDrag(Vector2 p) {
    if (!_dragging || !content) return;
    float ppu = content->pixelsPerUnit();
    Vector2 moved = p / ppu - _pointerStart, ps = ContentParentScale();
    // Measured from the start of the drag rather than from the last event, so corrections at the
    // ends do not add up over a long drag.
    Vector2 pos = _contentStart + Vector2{moved.x / ps.x, moved.y / ps.y};
    Vector2 cur = content->anchoredPosition();
    Vector2 offset = CalculateOffset({(pos.x - cur.x) * ps.x, (pos.y - cur.y) * ps.y});
    RectTransform* view = viewRect();
    Rect v = view ? view->GetCanvasRect() : Rect{};
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.width) / ps.x;
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.height) / ps.y;
    } else if (movementType == MovementType::Clamped) {
        pos = pos + Vector2{offset.x / ps.x, offset.y / ps.y};
    }
    SetContentAnchoredPosition(pos);
}

// The velocity sampled during the drag stays in place for LateUpdate to glide on.
void ScrollRect::OnEndDrag() { _dragging = false; }

void ScrollRect::OnScroll(float steps) {
    // Positive steps show what lies above (or to the left).
    ScrollBy(-steps * scrollSensitivity);
}

bool ScrollRect::KeepWithinEnds() {
    if (!content || movementType == MovementType::Unrestricted) return false;
    Vector2 offset = CalculateOffset({});
    if (offset.x == 0 && offset.y == 0) return false;
    Vector2 ps = ContentParentScale();
    SetContentAnchoredPosition(content->anchoredPosition() + Vector2{offset.x / ps.x, offset.y / ps.y});
    return true;
}

void ScrollRect::ScrollBy(float units) {
    if (!content || units == 0) return;
    Vector2 ps = ContentParentScale();
    Vector2 pos = content->anchoredPosition();
    if (vertical)
        pos.y += units / ps.y;
    else if (horizontal)
        pos.x -= units / ps.x;
    SetContentAnchoredPosition(pos);
    // The step may overshoot and is pulled back at once: with 20 units left, a step of 60 moves 60
    // and then back 40. Listeners hear both moves.
    KeepWithinEnds();
    velocity = {};
}

float ScrollRect::PageSize() const {
    RectTransform* view = viewRect();
    if (!view) return 0;
    Rect v = view->GetCanvasRect();
    return vertical ? v.height : v.width;
}

void ScrollRect::ScrollToShow(RectTransform* child) {
    RectTransform* view = viewRect();
    if (!content || !view || !child) return;
    Rect v = view->GetCanvasRect(), c = child->GetCanvasRect();
    Vector2 ps = ContentParentScale();
    Vector2 pos = content->anchoredPosition();
    if (vertical) pos.y += ((v.y + v.height / 2) - (c.y + c.height / 2)) / ps.y;
    if (horizontal) pos.x += ((v.x + v.width / 2) - (c.x + c.width / 2)) / ps.x;
    SetContentAnchoredPosition(pos);
    KeepWithinEnds();
    velocity = {};
}

void ScrollRect::LateUpdate() {
    EnsureMask();
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vector2 ps = ContentParentScale();
    Vector2 pos = content->anchoredPosition();
    if (!_dragging) {
        Vector2 offset = CalculateOffset({});
        for (int a = 0; a < 2; ++a) {
            float off = Axis(offset, a) / Axis(ps, a);
            float& vel = Axis(velocity, a);
            if (movementType == MovementType::Elastic && off != 0) {
                float v = vel;
                Axis(pos, a) = SmoothDamp(Axis(pos, a), Axis(pos, a) + off, v, elasticity, dt);
                vel = std::fabs(v) < 1 ? 0 : v;
            } else if (inertia) {
                // Raising the rate to the power dt makes the decay independent of the frame rate:
                // at 0.135 a velocity of 1000 is 135 after one second, in however many frames.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1) vel = 0;
                Axis(pos, a) += vel * dt;
            } else {
                vel = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Tests the position about to be set, not the current one, so a glide is cut before it
            // shows past an end.
            Vector2 o = CalculateOffset(
                {(pos.x - content->anchoredPosition().x) * ps.x, (pos.y - content->anchoredPosition().y) * ps.y});
            pos = pos + Vector2{o.x / ps.x, o.y / ps.y};
            // A glide that reaches an end stops there.
            if (o.x != 0) velocity.x = 0;
            if (o.y != 0) velocity.y = 0;
        }
        SetContentAnchoredPosition(pos);
    } else if (inertia) {
        Vector2 now = (pos - _prevPosition) / dt;
        // The newest speed gets a weight of ten times dt, 1/6 at 60 frames a second, so that one
        // jerky frame does not decide the glide.
        velocity = Vector2::Lerp(velocity, now, std::min(1.0f, dt * 10));
    }
    _prevPosition = content->anchoredPosition();
}

float ScrollRect::NormalizedOn(int a) const {
    RectTransform* view = viewRect();
    if (!content || !view) return 0;
    Rect v = view->GetCanvasRect(), c = content->GetCanvasRect();
    float vMin = a == 0 ? v.x : v.y, vSize = a == 0 ? v.width : v.height;
    float cMin = a == 0 ? c.x : c.y, cSize = a == 0 ? c.width : c.height;
    // There is nothing to scroll, and the division below would be by zero or a negative length, so
    // the answer is one end or the other.
    if (cSize <= vSize) return vMin > cMin ? 1.0f : 0.0f;
    // A view at 0..100 over a content at -150..150 gives 150 / 200 = 0.75. An overstretched
    // content gives values outside 0..1.
    return (vMin - cMin) / (cSize - vSize);
}

void ScrollRect::SetNormalizedOn(int a, float t) {
    RectTransform* view = viewRect();
    if (!content || !view || std::isnan(t)) return;
    Rect v = view->GetCanvasRect(), c = content->GetCanvasRect();
    float vMin = a == 0 ? v.x : v.y, vSize = a == 0 ? v.width : v.height;
    float cMin = a == 0 ? c.x : c.y, cSize = a == 0 ? c.width : c.height;
    float want = vMin - t * (cSize - vSize);  // the content's lower edge for t
    Vector2 ps = ContentParentScale();
    Vector2 pos = content->anchoredPosition();
    Axis(pos, a) += (want - cMin) / Axis(ps, a);
    bool wasH = horizontal, wasV = vertical;
    horizontal = horizontal || a == 0;  // setting an axis by hand works even when dragging it is off
    vertical = vertical || a == 1;
    SetContentAnchoredPosition(pos);
    horizontal = wasH;
    vertical = wasV;
    Axis(velocity, a) = 0;
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedOn(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedOn(1, v); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOn(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedOn(0, v); }
