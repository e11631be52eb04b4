/*
 * Gives the other collider's object, or null when no collider is set.
 */
#include "platform/physics/Collision2D.h"

#include "platform/physics/Collider2D.h"

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
