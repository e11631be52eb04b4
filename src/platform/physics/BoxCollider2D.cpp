/*
 * Builds a four-corner polygon reaching half the size each way.
 */
#include "platform/physics/BoxCollider2D.h"

void BoxCollider2D::CreateShapes() {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    Vector2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    AddPolygon(corners, 4);
}
