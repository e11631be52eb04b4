/*
 * Derives world placement from local values by walking the parent chain on each call; nothing is
 * cached, so a changed ancestor shows at once. x and y go through a 2D affine built from rotation
 * and scale, while z and the angle are plain sums along the chain. The world setters undo the
 * parent's part and store local values. SetParent changes the parent pointer and both child lists
 * together.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"

Transform::Affine Transform::LocalToWorld() const {
    float r = _localRotation * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    // (a, b) is the rotated x axis and (c, d) the rotated y axis, each scaled: 90 degrees with
    // scale (2, 1) gives about (0, 2) and (-1, 0).
    Affine l{cs * _localScale.x, sn * _localScale.x, -sn * _localScale.y,
             cs * _localScale.y, _localPosition.x,   _localPosition.y};
    if (!_parent) return l;
    Affine p = _parent->LocalToWorld();
    // Parent times local: a point goes through the local transform first, then the parent's.
    return {p.a * l.a + p.c * l.b, p.b * l.a + p.d * l.b,          p.a * l.c + p.c * l.d,
            p.b * l.c + p.d * l.d, p.a * l.tx + p.c * l.ty + p.tx, p.b * l.tx + p.d * l.ty + p.ty};
}

Vector3 Transform::position() const {
    float z = _localPosition.z;
    for (auto* p = _parent; p; p = p->_parent) z += p->_localPosition.z;
    if (!_parent) return {_localPosition.x, _localPosition.y, z};
    Affine p = _parent->LocalToWorld();
    return {p.a * _localPosition.x + p.c * _localPosition.y + p.tx,
            p.b * _localPosition.x + p.d * _localPosition.y + p.ty, z};
}

void Transform::SetPosition(Vector3 w) {
    float pz = 0;
    for (auto* p = _parent; p; p = p->_parent) pz += p->_localPosition.z;
    if (!_parent) {
        _localPosition = w;
        return;
    }
    Vector2 l = _parent->InverseTransformPoint({w.x, w.y});
    _localPosition = {l.x, l.y, w.z - pz};
}

float Transform::rotation() const {
    float r = _localRotation;
    for (auto* p = _parent; p; p = p->_parent) r += p->_localRotation;
    return Mathf::Repeat360(r);
}

void Transform::SetRotation(float w) {
    float pr = 0;
    for (auto* p = _parent; p; p = p->_parent) pr += p->_localRotation;
    // The difference may be negative and is wrapped on storing: world 10 under a parent at 30
    // gives -20, kept as 340.
    SetLocalRotation(w - pr);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (auto* p = _parent; p; p = p->_parent)
        s = {s.x * p->_localScale.x, s.y * p->_localScale.y, s.z * p->_localScale.z};
    return s;
}

Vector2 Transform::TransformPoint(Vector2 l) const {
    Affine m = LocalToWorld();
    return {m.a * l.x + m.c * l.y + m.tx, m.b * l.x + m.d * l.y + m.ty};
}

Vector2 Transform::InverseTransformPoint(Vector2 w) const {
    Affine m = LocalToWorld();
    float det = m.a * m.d - m.b * m.c;
    // A zero x or y scale in the chain flattens the frame and leaves no inverse, so a default
    // Vector2 is returned instead of dividing by almost zero.
    if (std::fabs(det) < 1e-12f) return {};
    float x = w.x - m.tx, y = w.y - m.ty;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

void Transform::DetachChild(Transform* c) {
    _children.erase(std::remove(_children.begin(), _children.end(), c), _children.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    for (auto* p = parent; p; p = p->_parent)
        if (p == this) return;  // a transform cannot become its own descendant
    // Read while the old parent is still linked, since both depend on its chain. Local scale is
    // not adjusted afterwards, so the world scale can change.
    Vector3 world = position();
    float worldRot = rotation();
    if (_parent) _parent->DetachChild(this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(world);
        SetRotation(worldRot);
    }
    _gameObject->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return _gameObject->RootIndex();
    auto& s = _parent->_children;
    return (int)(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!_parent) return;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped against the list without this entry: in A, B, C, moving A to 1 gives B, A, C, and an
    // index of 2 or more puts it last.
    i = std::clamp(i, 0, (int)s.size());
    s.insert(s.begin() + i, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& n) const {
    for (auto* c : _children)
        if (c->_gameObject->name == n) return c;
    return nullptr;
}
