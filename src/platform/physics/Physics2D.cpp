#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"

namespace {
// Longest ray cast; an endless ray is clipped to this.
constexpr float kMaxRayDistance = 1.0e5f;
bool FiniteQueryPoint(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

class Physics2D::RayQuery : public b2RayCastCallback {
public:
    uint32_t mask = ~0u;
    bool triggers = false;
    RaycastHit2D best;
    // Hit fractions run from 0 to 1, so starting at 2 lets the first accepted hit win.
    float bestFraction = 2;

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        // Returning -1 tells Box2D to ignore this fixture and leave the ray's length alone. A mask
        // of 8 accepts layer 3 only, as 1 << 3 is 8.
        if (!c || !((1u << c->_layer) & mask) || (f->IsSensor() && !triggers)) return -1;  // pass through
        if (fraction < bestFraction) {
            bestFraction = fraction;
            best.collider = c;
            best.point = {point.x, point.y};
            best.normal = {normal.x, normal.y};
            best.fraction = fraction;
        }
        return fraction;  // hits come in no order: clip the ray here and keep looking nearer
    }
};

class Physics2D::PointQuery : public b2QueryCallback {
public:
    b2Vec2 point;
    uint32_t mask = ~0u;
    bool triggers = false;
    Collider2D* found = nullptr;

    bool ReportFixture(b2Fixture* f) override {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (!c || !((1u << c->_layer) & mask) || (f->IsSensor() && !triggers)) return true;
        // Box2D offers fixtures whose bounding boxes meet the query box, so the exact shape still
        // has to be tested. Returning true continues the search and false ends it.
        if (!f->TestPoint(point)) return true;
        found = c;
        return false;
    }
};

PhysicsSystem& Physics2D::System() { return PhysicsSystem::Instance(); }
b2World* Physics2D::NativeWorld() { return System().world(); }
bool Physics2D::initialized() { return System().isOpen(); }

void Physics2D::Init() {
    PhysicsSystem& s = System();
    // Open closes a running world first, so a second Init restarts physics, while the flag below
    // keeps the system from being added to the engine twice.
    s.Open();
    queriesHitTriggers = false;
    if (!s._registeredWithEngine) {
        Engine::AddSystem(&s);
        s._registeredWithEngine = true;
    }
}

void Physics2D::Shutdown() {
    PhysicsSystem& s = System();
    s.Close();
    if (s._registeredWithEngine) {
        Engine::RemoveSystem(&s);
        s._registeredWithEngine = false;
    }
}

Vector2 Physics2D::gravity() {
    b2World* w = NativeWorld();
    if (!w) return {0, -9.81f};
    b2Vec2 g = w->GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 g) {
    if (!FiniteQueryPoint(g)) {
        Debug::LogError("Physics2D: gravity is not a finite number; kept");
        return;
    }
    if (b2World* w = NativeWorld())
        w->SetGravity({g.x, g.y});
    else
        Debug::LogWarning("Physics2D: gravity set before Init; it is reset by Init");
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { System().SetLayerCollision(a, b, !ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !System().LayersCollide(a, b); }
int Physics2D::GetLayerCollisionMask(int layer) { return (int)System().CollisionMask(layer); }

namespace {
bool HitsTriggers(QueryTriggerInteraction t) {
    return t == QueryTriggerInteraction::Collide ||
           (t == QueryTriggerInteraction::UseGlobal && Physics2D::queriesHitTriggers);
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask,
                                QueryTriggerInteraction triggers) {
    RaycastHit2D none;
    PhysicsSystem& s = System();
    if (!s.isOpen()) return none;
    if (!FiniteQueryPoint(origin) || !FiniteQueryPoint(direction) || std::isnan(distance)) {
        Debug::LogWarning("Physics2D::Raycast: origin, direction or distance is not a number; nothing hit");
        return none;
    }
    distance = std::min(distance, kMaxRayDistance);
    if (!(distance > 0)) return none;  // a ray of no length hits nothing
    Vector2 d = direction.normalized();
    if (d.x == 0 && d.y == 0) {
        Debug::LogWarning("Physics2D::Raycast: zero direction; nothing hit");
        return none;
    }
    b2Vec2 p1(origin.x, origin.y), p2(origin.x + d.x * distance, origin.y + d.y * distance);
    if (!((p2 - p1).LengthSquared() > 0.0f)) return none;  // too short to register at this distance from 0
    s.FlushPending();
    RayQuery q;
    q.mask = (uint32_t)layerMask;
    q.triggers = HitsTriggers(triggers);
    s.world()->RayCast(&q, p1, p2);
    if (q.best) q.best.distance = q.best.fraction * distance;
    return q.best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem& s = System();
    if (!s.isOpen()) return nullptr;
    if (!FiniteQueryPoint(point)) {
        Debug::LogWarning("Physics2D::OverlapPoint: point is not a finite number; nothing found");
        return nullptr;
    }
    s.FlushPending();
    PointQuery q;
    q.point.Set(point.x, point.y);
    q.mask = (uint32_t)layerMask;
    q.triggers = HitsTriggers(triggers);
    b2AABB box;
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    s.world()->QueryAABB(&q, box);
    return q.found;
}
