#pragma once
/// What a ray cast found: the collider, the world point and surface normal, and how far along the ray (world units).
#include "platform/core/Math.h"

class Collider2D;

class RaycastHit2D {
public:
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    /// World units from the ray's origin to point.
    float distance = 0;
    /// distance divided by the ray's length (the length asked for, cut to 100,000 units), 0..1.
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};
