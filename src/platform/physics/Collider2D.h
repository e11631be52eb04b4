#pragma once
/// Base of every 2D collider: material and trigger settings, the body it rides on, and overlap queries (world units).
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/ContactFilter2D.h"

class b2Body;
class b2Fixture;
class b2Shape;
class Rigidbody2D;

class Collider2D : public Component {
public:
    /// Triggers report overlaps (OnTriggerEnter2D) but do not push anything.
    bool isTrigger = false;
    /// Mass per square unit; a dynamic body never gets less than a small positive density.
    float density = 1;
    float friction = 0.4f;
    /// Restitution: 0 stops dead, 1 bounces back at full speed.
    float bounciness = 0;
    /// Shift of the shape in the object's local units.
    Vector2 offset;

    /// The body this collider moves with (its object's or the nearest ancestor's), or null when static on its own.
    Rigidbody2D* attachedRigidbody() const { return _rigidbody; }
    /// True when the world point lies inside this collider.
    bool OverlapPoint(Vector2 point) const;
    /// Writes up to capacity other colliders overlapping this one into results (no allocation);
    /// returns how many were written.
    int OverlapCollider(const ContactFilter2D& filter, Collider2D** results, int capacity) const;
    /// World box around every shape of this collider; a zero box at the object when it has none.
    Rect bounds() const;
    /// Number of convex shapes (Box2D fixtures) this collider is made of right now.
    int shapeCount() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Adds this collider's shapes through AddCircle and AddPolygon (points in the object's local units).
    virtual void CreateShapes() = 0;
    /// Shape values that need a rebuild when they change (a radius, a size, a path version).
    virtual void ShapeKey(float& a, float& b, uint32_t& version) const = 0;
    void AddCircle(Vector2 localCenter, float radius);
    void AddPolygon(const Vector2* localPoints, int count);
    /// Asks for the shapes to be built again before the world is next read or stepped.
    void RequestRebuild();
    /// Names the collider in log lines.
    std::string Describe() const;

private:
    friend class PhysicsSystem;
    friend class Physics2D;
    class OverlapQuery;
    /// Digest of everything the fixtures were built from (settings, layer, shape values, the collider's
    /// local → body frame); checked every step, so it is small and sits next to the fields it digests.
    uint64_t ComputeKey(const Transform::Affine& frame) const;
    /// Local → body frame of a collider on a child of its body's object.
    Transform::Affine ChildFrame() const;
    void BuildShapes(const Transform::Affine& frame);
    void CreateFixture(const b2Shape& shape);

    // Read every step: kept together, right after the public fields.
    uint64_t _key = 0;
    Rigidbody2D* _rigidbody = nullptr;
    b2Body* _body = nullptr;            // the body the fixtures live on
    Collider2D* _nextOnBody = nullptr;  // next collider on the same Rigidbody2D
    Vector2 _lastPosition;              // own static body's pose as last placed
    float _lastRotation = 0;
    int _layer = 0;         // layer the fixtures were built for
    bool _ownBody = false;  // _body is a static body made for this collider alone
    bool _pendingRebuild = false;
    bool _warnedShape = false;
    bool _fresh = false;  // enabled since the last step
    int _ownIndex = -1;   // place in the system's list of own static bodies
    int _registryIndex = -1;
    mutable uint32_t _queryStamp = 0;
    std::vector<b2Fixture*> _fixtures;
};
