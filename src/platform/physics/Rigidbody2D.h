#pragma once
/// Puts its object under physics: one Box2D body carrying the colliders on the object and its children (units, seconds,
/// degrees).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class Collider2D;

/// How a body moves: under forces, only as told, or not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// How a moving body is kept from passing through thin shapes between two steps. Continuous: by the world's
/// time-of-impact pass, which runs in a step only while such a body moves fast. Discrete (many small fast
/// bodies, like droplets): no time of impact; one about to step past the first solid shape ahead of it is
/// slowed so that it arrives there instead (see SweepGuard).
enum class CollisionDetectionMode2D { Continuous, Discrete };

class Rigidbody2D : public Component {
public:
    /// Multiplier on world gravity for this body.
    float gravityScale = 1;
    /// When false the body takes no part in the simulation or in queries.
    bool simulated = true;
    CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Continuous;

    RigidbodyType2D bodyType() const { return _type; }
    /// Changes the type at run time; a body becoming dynamic takes its mass from its colliders.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return _type == RigidbodyType2D::Kinematic; }

    /// Linear velocity, units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    /// Angular velocity, degrees per second (counter-clockwise positive).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Mass from the colliders' areas and densities; 0 for kinematic and static bodies or before the body exists.
    float mass() const;
    /// Pushes with a force (mass × units / s²) at the centre of mass, applied over the next step.
    void AddForce(Vector2 force);
    /// True while Box2D has put the body to sleep.
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend class Collider2D;
    friend class SweepGuard;
    // Read every step: kept together, right after the public fields.
    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    bool _appliedSimulated = true;
    float _appliedGravityScale = 1;
    b2Body* _body = nullptr;
    Collider2D* _firstCollider = nullptr;  // colliders riding on this body, linked through Collider2D
    Vector2 _lastPosition;                 // world pose as last read from or written to the transform
    float _lastRotation = 0;
    Vector2 _force;
    Vector2 _velocity;           // kept while there is no body
    float _angularVelocity = 0;  // degrees per second, kept while there is no body
    int _registryIndex = -1;
};
