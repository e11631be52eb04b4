/*
 * Rebuilds a world through Box2D's definition structs and measures how far two worlds have drifted
 * apart. Copy sets the world's switches first, then makes each body, its fixtures and last its
 * mass. Joints and existing contacts are not carried over, so the copy finds its contacts afresh
 * when stepped. Divergence pairs bodies by list position alone, which relies on the order Copy
 * keeps.
 */
#include "BareWorld.h"

#include <algorithm>
#include <vector>

namespace BareWorld {
std::unique_ptr<b2World> Copy(const b2World& from) {
    auto w = std::make_unique<b2World>(from.GetGravity());
    w->SetAllowSleeping(from.GetAllowSleeping());
    w->SetWarmStarting(from.GetWarmStarting());
    w->SetContinuousPhysics(from.GetContinuousPhysics());
    w->SetSubStepping(from.GetSubStepping());
    w->SetAutoClearForces(from.GetAutoClearForces());
    // Box2D puts each new body at the front of its list: copy from the back so the orders match.
    std::vector<const b2Body*> bodies;
    for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
        const b2Body* src = *it;
        b2BodyDef d;
        d.type = src->GetType();
        d.position = src->GetPosition();
        d.angle = src->GetAngle();
        d.linearVelocity = src->GetLinearVelocity();
        d.angularVelocity = src->GetAngularVelocity();
        d.linearDamping = src->GetLinearDamping();
        d.angularDamping = src->GetAngularDamping();
        d.allowSleep = src->IsSleepingAllowed();
        d.awake = src->IsAwake();
        d.fixedRotation = src->IsFixedRotation();
        d.bullet = src->IsBullet();
        d.enabled = src->IsEnabled();
        d.gravityScale = src->GetGravityScale();
        b2Body* body = w->CreateBody(&d);
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = src->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        // CreateFixture also inserts at the front: a list A, B, C is created as C, B, A and reads
        // A, B, C again.
        for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
            b2FixtureDef fd;
            // CreateFixture clones the shape, so the copy keeps no pointer into the source world.
            fd.shape = (*f)->GetShape();
            fd.friction = (*f)->GetFriction();
            fd.restitution = (*f)->GetRestitution();
            fd.restitutionThreshold = (*f)->GetRestitutionThreshold();
            fd.density = (*f)->GetDensity();
            fd.isSensor = (*f)->IsSensor();
            fd.filter = (*f)->GetFilterData();
            body->CreateFixture(&fd);
        }
        // Mass as the source has it (fixed rotation and guarded inertia included).
        b2MassData md;
        src->GetMassData(&md);
        // Must follow the fixtures: creating one with a positive density recomputes the body's
        // mass and would overwrite this.
        if (d.type == b2_dynamicBody) body->SetMassData(&md);
    }
    return w;
}

double Divergence(const b2World& a, const b2World& b) {
    if (a.GetBodyCount() != b.GetBodyCount()) return 1e9;
    double worst = 0;
    const b2Body* p = a.GetBodyList();
    const b2Body* q = b.GetBodyList();
    // The counts are equal here, so both lists end together; two empty worlds give 0. Angles are
    // not compared.
    for (; p && q; p = p->GetNext(), q = q->GetNext())
        worst = std::max(worst, (double)(p->GetPosition() - q->GetPosition()).Length());
    return worst;
}
}  // namespace BareWorld
