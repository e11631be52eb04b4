#pragma once
/// A round collider: radius in the object's local units (scaled by its largest lossy scale axis).
#include "platform/physics/Collider2D.h"

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void CreateShapes() override;
    void ShapeKey(float& a, float& b, uint32_t& version) const override {
        a = radius;
        b = 0;
        version = 0;
    }
};
