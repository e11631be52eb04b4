#include "platform/physics/SweepGuard.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Rigidbody2D.h"

namespace {
bool IsDiscrete(b2Body* b) {
    auto* rb = reinterpret_cast<const Rigidbody2D*>(b->GetUserData().pointer);
    return rb && rb->collisionDetectionMode == CollisionDetectionMode2D::Discrete;
}

// Largest distance from the body's centre of mass to a corner of one of its shapes' boxes.
float Reach(const b2Body* b) {
    const b2Vec2 c = b->GetWorldCenter();
    float reach = 0;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            const b2AABB& box = f->GetAABB(i);
            const float dx = std::max(std::fabs(box.lowerBound.x - c.x), std::fabs(box.upperBound.x - c.x));
            const float dy = std::max(std::fabs(box.lowerBound.y - c.y), std::fabs(box.upperBound.y - c.y));
            reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
        }
    return reach;
}

// The nearest solid shape along a ray that the moving fixture would collide with.
class FirstSolid : public b2RayCastCallback {
public:
    FirstSolid(b2Body* self, b2Filter filter) : _self(self), _filter(filter) {}
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        const b2Filter& o = f->GetFilterData();
        if (f->IsSensor() || f->GetBody() == _self || IsDiscrete(f->GetBody())) return -1;
        if ((o.maskBits & _filter.categoryBits) == 0 || (o.categoryBits & _filter.maskBits) == 0) return -1;
        hit = std::min(hit, fraction);
        return fraction;
    }
    float hit = 2;

private:
    b2Body* _self;
    b2Filter _filter;
};

// Slows a discrete body so that this step ends where it meets the first solid shape on its path.
void Guard(b2World& world, b2Body* b, b2Vec2 v, b2Vec2 gravityPart, float dt) {
    const b2Fixture* f = b->GetFixtureList();
    if (!f) return;
    const float radius = f->GetShape()->m_radius;
    const b2Vec2 d = dt * v;
    const float length = d.Length();
    if (length <= SweepGuard::kCheckedRadiusPart * radius) return;
    const b2Vec2 from = b->GetWorldCenter();
    const float reach = length + radius;
    FirstSolid ray(b, f->GetFilterData());
    world.RayCast(&ray, from, from + (reach / length) * d);
    if (ray.hit > 1) return;
    const float allowed = std::max(0.0f, ray.hit * reach - radius - b2_linearSlop);
    if (allowed >= length) return;
    // The step integrates gravity before moving: take it back out of the velocity that gives this displacement.
    b->SetLinearVelocity((allowed / length) * v - gravityPart);
}
}  // namespace

void SweepGuard::BeforeStep(b2World& world, const std::vector<Rigidbody2D*>& bodies, float dt) {
    bool continuous = false;
    const b2Vec2 g = world.GetGravity();
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->_body;
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        b2Vec2 v = b->GetLinearVelocity();
        b2Vec2 gravityPart = b2Vec2_zero;
        if (b->GetType() == b2_dynamicBody) {
            gravityPart = (dt * b->GetGravityScale()) * g;
            v += gravityPart;
        }
        if (rb->collisionDetectionMode == CollisionDetectionMode2D::Discrete) {
            if (b->GetType() == b2_dynamicBody) Guard(world, b, v, gravityPart, dt);
            continue;
        }
        if (!continuous && (v.Length() + std::fabs(b->GetAngularVelocity()) * Reach(b)) * dt > kSlowStep)
            continuous = true;
    }
    world.SetContinuousPhysics(continuous);
}
