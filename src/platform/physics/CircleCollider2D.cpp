/*
 * Passes its radius to AddCircle, centred on the local origin.
 */
#include "platform/physics/CircleCollider2D.h"

void CircleCollider2D::CreateShapes() { AddCircle({0, 0}, radius); }
