/*
 * Keeps a registry of constructed cameras, from which the lookups pick those that are active and
 * enabled, and converts between world units and screen pixels through one shared scale and offset.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

std::vector<Camera*>& Camera::all() {
    static std::vector<Camera*> v;
    return v;
}

Camera::Camera() { all().push_back(this); }
Camera::~Camera() { std::erase(all(), this); }

float Camera::aspect() const {
    int h = Screen::height();
    return h > 0 ? (float)Screen::width() / (float)h : 1.0f;
}

float Camera::pixelsPerUnit() const {
    // The floor keeps the division below finite when the size is zero or negative; size 9.6 on a
    // screen 1920 pixels high gives 1920 / 19.2 = 100.
    float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return (float)Screen::height() / (2.0f * size);
}

Rect Camera::viewRect() const {
    Vector3 c = transform() ? transform()->position() : Vector3{};
    float h = 2 * orthographicSize, w = h * aspect();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

void Camera::WorldToScreen(float& scale, float& tx, float& ty) const {
    Vector3 c = transform() ? transform()->position() : Vector3{};
    scale = pixelsPerUnit();
    // Puts the camera's position mid-screen: with width 1080, scale 100 and c.x 2, tx is 340, so
    // world x 2 lands on 200 + 340 = 540.
    tx = Screen::width() * 0.5f - c.x * scale;
    ty = Screen::height() * 0.5f - c.y * scale;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 p) const {
    float s, tx, ty;
    WorldToScreen(s, tx, ty);
    return {(p.x - tx) / s, (p.y - ty) / s, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
    float s, tx, ty;
    WorldToScreen(s, tx, ty);
    return {p.x * s + tx, p.y * s + ty, 0};
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : all()) {
        if (!c->gameObject() || !c->isActiveAndEnabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

const std::vector<Camera*>& Camera::Sorted() {
    // One list shared by all callers: the next call clears and refills it, so a returned reference
    // must not be iterated across another call.
    static std::vector<Camera*> out;
    out.clear();
    for (Camera* c : all())
        if (c->gameObject() && c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}
