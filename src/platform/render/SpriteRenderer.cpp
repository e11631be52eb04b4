/*
 * Turns a sprite's rectangle into four world corners through the object's transform; both the
 * bounding box and the drawing start from them. Drawing then maps them to the screen and hands
 * Graphics one tinted quad.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

bool SpriteRenderer::WorldCorners(Vector2 out[4]) const {
    if (!sprite || !transform()) return false;
    Vector2 size = sprite->boundsSize(), piv = sprite->pivot();
    // Puts the pivot at the local origin: a sprite 2 units wide with pivot x 0.25 spans -0.5 to
    // 1.5, or 0.5 to -1.5 once flipped.
    float x0 = -piv.x * size.x, x1 = x0 + size.x;
    float y0 = -piv.y * size.y, y1 = y0 + size.y;
    // Mirroring about the pivot: the texture's left edge lands on the right.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    const Vector2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    Transform::Affine m = transform()->LocalToWorld();
    for (int i = 0; i < 4; ++i)
        out[i] = {m.a * local[i].x + m.c * local[i].y + m.tx, m.b * local[i].x + m.d * local[i].y + m.ty};
    return true;
}

Bounds SpriteRenderer::bounds() const {
    Vector2 c[4];
    if (!WorldCorners(c)) return {transform() ? transform()->position() : Vector3{}, {}};
    Vector2 lo = c[0], hi = c[0];
    // Rotation or flipping can make any corner the extreme one, so all four are compared.
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {Vector3((lo + hi) * 0.5f), Vector3(hi - lo)};
}

void SpriteRenderer::Draw(const Camera& camera) {
    Vector2 c[4];
    if (!WorldCorners(c)) return;
    Color tint = _color;
    if (sharedMaterial) {
        const Color& m = sharedMaterial->color;
        tint = {tint.r * m.r, tint.g * m.g, tint.b * m.b, tint.a * m.a};
    }
    // Tested after the material's alpha is multiplied in, so zero in either skips the quad.
    if (tint.a <= 0) return;
    float s, tx, ty;
    camera.WorldToScreen(s, tx, ty);
    for (auto& p : c) p = {p.x * s + tx, p.y * s + ty};
    Graphics::DrawQuad(sprite->texture().get(), sprite->rect(), c, tint);
}
