#include "editor/EditorShape.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float Step(float v, float step) { return std::round(v / step) * step; }

float Positive(float v, bool snap) {
    return std::max(EditorShape::kSmallest, snap ? Step(v, EditorShape::kSizeStep) : v);
}

float Turn360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

Vector2 ShapeFrame::ToWorld(Vector2 local) const {
    Vector2 r = Rotate(local, angle);
    return {origin.x + r.x, origin.y + r.y};
}

Vector2 ShapeFrame::ToLocal(Vector2 world) const { return Rotate({world.x - origin.x, world.y - origin.y}, -angle); }

bool ShapeFrame::Contains(Vector2 world, float margin) const {
    Vector2 l = ToLocal(world);
    return std::fabs(l.x - centre.x) <= half.x + margin && std::fabs(l.y - centre.y) <= half.y + margin;
}

namespace EditorShape {
LevelObject Sample(const LevelObjectKindInfo& kind, Vector2 at) {
    LevelObject o;
    o.kind = kind.kind;
    o.pos = at;
    if (kind.fields & kSizeField) o.size = kind.newSize;
    if (kind.fields & kPointsField) {
        // A ramp-like triangle in the outline box: a slope to stand water on.
        Vector2 h{kind.newSize.x / 2, kind.newSize.y / 2};
        o.points = {{at.x - h.x, at.y - h.y}, {at.x + h.x, at.y - h.y}, {at.x + h.x, at.y + h.y}};
        o.pos = Anchor(o);
    }
    return o;
}

Vector2 Anchor(const LevelObject& o) {
    if (!(LevelObjectKinds::Of(o.kind).fields & kPointsField) || o.points.empty()) return o.pos;
    Vector2 sum{};
    for (Vector2 p : o.points) sum = {sum.x + p.x, sum.y + p.y};
    return {sum.x / o.points.size(), sum.y / o.points.size()};
}

LevelObject MovedTo(const LevelObject& o, Vector2 anchor) {
    LevelObject m = o;
    Vector2 a = Anchor(o), d{anchor.x - a.x, anchor.y - a.y};
    m.pos = {o.pos.x + d.x, o.pos.y + d.y};
    for (Vector2& p : m.points) p = {p.x + d.x, p.y + d.y};
    if (LevelObjectKinds::Of(o.kind).fields & kPointsField) m.pos = anchor;
    return m;
}

LevelObject Turned(const LevelObject& o, float degrees, bool snap) {
    LevelObject t = o;
    if (LevelObjectKinds::Of(o.kind).fields & kPointsField) {
        float by = snap ? Step(degrees, kTurnStep) : degrees;
        Vector2 a = Anchor(o);
        for (Vector2& p : t.points) {
            Vector2 r = Rotate({p.x - a.x, p.y - a.y}, by);
            p = {a.x + r.x, a.y + r.y};
        }
        return t;
    }
    float to = o.rotation + degrees;
    t.rotation = Turn360(snap ? Step(to, kTurnStep) : to);
    return t;
}

bool Sizes(const LevelObject& o) {
    return LevelObjectKinds::Of(o.kind).fields & (kSizeField | kRadiusField | kScaleField | kPointsField);
}

LevelObject Resized(const LevelObject& o, Vector2 f, bool snap) {
    LevelObject r = o;
    unsigned fields = LevelObjectKinds::Of(o.kind).fields;
    f = {std::max(f.x, 0.01f), std::max(f.y, 0.01f)};
    float mean = std::sqrt(f.x * f.y);
    if (fields & kSizeField) r.size = {Positive(o.size.x * f.x, snap), Positive(o.size.y * f.y, snap)};
    if (fields & kRadiusField) r.radius = Positive(o.radius * mean, snap);
    if (fields & kScaleField) r.scale = Positive(o.scale * mean, snap);
    if (fields & kPointsField) {
        Vector2 a = Anchor(o);
        for (Vector2& p : r.points) p = {a.x + (p.x - a.x) * f.x, a.y + (p.y - a.y) * f.y};
    }
    return r;
}

Vector2 Snapped(Vector2 p, bool snap) { return snap ? Vector2{Step(p.x, kGrid), Step(p.y, kGrid)} : p; }

ShapeFrame FrameOf(const GameObject* built) {
    ShapeFrame f;
    Vector3 p = built->transform()->position();
    f.origin = {p.x, p.y};
    f.angle = built->transform()->rotation();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto take = [&](const Transform* t, Vector2 local) {
        Vector2 l = f.ToLocal(t->TransformPoint(local));
        x0 = std::min(x0, l.x);
        y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x);
        y1 = std::max(y1, l.y);
    };
    auto box = [&](const Transform* t, Vector2 c, Vector2 h) {
        for (Vector2 k : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}})
            take(t, {c.x + k.x * h.x, c.y + k.y * h.y});
    };
    for (auto* c : built->GetComponentsInChildren<BoxCollider2D>(true))
        box(c->transform(), c->offset, {c->size.x / 2, c->size.y / 2});
    for (auto* c : built->GetComponentsInChildren<CircleCollider2D>(true))
        box(c->transform(), c->offset, {c->radius, c->radius});
    for (auto* c : built->GetComponentsInChildren<PolygonCollider2D>(true))
        for (int i = 0; i < c->pathCount(); ++i)
            for (Vector2 q : c->GetPath(i)) take(c->transform(), {q.x + c->offset.x, q.y + c->offset.y});
    for (auto* s : built->GetComponentsInChildren<SpriteRenderer>(true)) {
        if (!s->sprite) continue;
        Vector2 b = s->sprite->boundsSize(), pv = s->sprite->pivot();
        box(s->transform(), {b.x * (0.5f - pv.x), b.y * (0.5f - pv.y)}, {b.x / 2, b.y / 2});
    }
    if (x0 > x1) x0 = y0 = -0.2f, x1 = y1 = 0.2f;
    f.centre = {(x0 + x1) / 2, (y0 + y1) / 2};
    f.half = {(x1 - x0) / 2, (y1 - y0) / 2};
    return f;
}
}  // namespace EditorShape
