#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace {
bool FiniteMotion(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

void Rigidbody2D::OnEnable() { PhysicsSystem::Instance().AddRigidbody(this); }
void Rigidbody2D::OnDisable() { PhysicsSystem::Instance().RemoveRigidbody(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // An enum can carry an out-of-range value through a cast, so the type is checked before it is
    // stored.
    if (type != RigidbodyType2D::Dynamic && type != RigidbodyType2D::Kinematic && type != RigidbodyType2D::Static) {
        Debug::LogError("Rigidbody2D on '" + gameObject()->name + "': unknown body type; kept as it was");
        return;
    }
    _type = type;
    if (_body) PhysicsSystem::Instance().ApplyBodyType(this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!_body) return _velocity;
    b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!FiniteMotion(v)) {
        Debug::LogError("Rigidbody2D on '" + gameObject()->name + "': velocity is not a finite number; ignored");
        return;
    }
    _velocity = v;
    if (_body) _body->SetLinearVelocity({v.x, v.y});  // wakes the body when non-zero
}

float Rigidbody2D::angularVelocity() const {
    return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Debug::LogError("Rigidbody2D on '" + gameObject()->name +
                        "': angular velocity is not a finite number; ignored");
        return;
    }
    _angularVelocity = degreesPerSecond;
    // Box2D works in radians: 180 degrees per second is passed as about 3.14.
    if (_body) _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Rigidbody2D::mass() const {
    // Pending shape rebuilds can change the mass, so they are applied before it is read.
    PhysicsSystem::Instance().FlushPending();
    return (_body && _type == RigidbodyType2D::Dynamic) ? _body->GetMass() : 0.0f;
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (!FiniteMotion(force)) {
        Debug::LogError("Rigidbody2D on '" + gameObject()->name + "': force is not a finite number; ignored");
        return;
    }
    _force += force;
}

// Without a body this is false, not asleep.
bool Rigidbody2D::IsSleeping() const { return _body && !_body->IsAwake(); }
