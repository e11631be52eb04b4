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

// The nearest solid shape along a ray that the moving fixture would collide with. It walks the broad phase itself,
// as b2World::RayCast does, but asks whether a fixture counts before casting the ray at its shape: in a stream of
// water most of the boxes a ray crosses are other droplets', and casting at them was most of the guard's cost. The
// fixtures that count are cast in the same order with the same clipping, so the hit is the one b2World::RayCast
// would report.
class FirstSolid {
public:
    FirstSolid(const b2BroadPhase& phase, b2Body* self, b2Filter filter)
        : _phase(phase), _self(self), _filter(filter) {}
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(_phase.GetUserData(proxyId));
        b2Fixture* f = proxy->fixture;
        const b2Filter& o = f->GetFilterData();
        if (f->IsSensor() || f->GetBody() == _self || IsDiscrete(f->GetBody())) return input.maxFraction;
        if ((o.maskBits & _filter.categoryBits) == 0 || (o.categoryBits & _filter.maskBits) == 0)
            return input.maxFraction;
        b2RayCastOutput out;
        if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
        hit = std::min(hit, out.fraction);
        return out.fraction;
    }
    float hit = 2;

private:
    const b2BroadPhase& _phase;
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
    const b2BroadPhase& phase = world.GetContactManager().m_broadPhase;
    FirstSolid ray(phase, b, f->GetFilterData());
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = from + (reach / length) * d;
    input.maxFraction = 1;
    phase.RayCast(&ray, input);
    if (ray.hit > 1) return;
    const float allowed = std::max(0.0f, ray.hit * reach - radius - b2_linearSlop);
    if (allowed >= length) return;
    // The step integrates gravity before moving: take it back out of the velocity that gives this displacement.
    b->SetLinearVelocity((allowed / length) * v - gravityPart);
}
}  // namespace

void SweepGuard::BeforeStep(b2World& world, float dt) {
    bool continuous = false;
    const b2Vec2 g = world.GetGravity();
    // Each body's guard reads only where shapes are, never a velocity another changed: the order does not matter.
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        b2Vec2 v = b->GetLinearVelocity();
        b2Vec2 gravityPart = b2Vec2_zero;
        if (b->GetType() == b2_dynamicBody) {
            gravityPart = (dt * b->GetGravityScale()) * g;
            v += gravityPart;
        }
        if (IsDiscrete(b)) {
            if (b->GetType() == b2_dynamicBody) Guard(world, b, v, gravityPart, dt);
            continue;
        }
        if (continuous) continue;
        // A body not turning, or fast enough without it, needs no reach (adding it could only make it faster).
        const float linear = v.Length(), spin = std::fabs(b->GetAngularVelocity());
        if (linear * dt > kSlowStep || (spin != 0 && (linear + spin * Reach(b)) * dt > kSlowStep)) continuous = true;
    }
    world.SetContinuousPhysics(continuous);
}
