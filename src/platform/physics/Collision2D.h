#pragma once
/// A solid contact as seen by one side: the other collider and body, the contact point and their relative speed.
#include "platform/core/Math.h"

class Collider2D;
class GameObject;
class Rigidbody2D;

class Collision2D {
public:
    /// The other collider (the one this object hit).
    Collider2D* collider = nullptr;
    /// This side's collider.
    Collider2D* otherCollider = nullptr;
    /// The other collider's body; null when it has none of its own.
    Rigidbody2D* rigidbody = nullptr;
    /// This side's body, or null.
    Rigidbody2D* otherRigidbody = nullptr;
    /// World point of first contact (the middle of the two points when an edge touches).
    Vector2 point;
    /// Unit normal at the contact, pointing from the other collider towards this one.
    Vector2 normal;
    /// Velocity of the other collider relative to this one at the contact, in units per second.
    Vector2 relativeVelocity;

    /// The other collider's object.
    GameObject* gameObject() const;
};
