#pragma once
/// A rectangle collider centred on the object (plus offset): size in the object's local units.
#include "platform/physics/Collider2D.h"

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    void CreateShapes() override;
    void ShapeKey(float& a, float& b, uint32_t& version) const override {
        a = size.x;
        b = size.y;
        version = 0;
    }
};
