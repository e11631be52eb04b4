#include "BareWorld.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <vector>

namespace {
// Every proxy of a world's broad phase: the fixture and child it stands for, and its id.
struct ProxyList {
    const b2BroadPhase* phase;
    std::vector<std::pair<const b2FixtureProxy*, int32>> found;
    bool QueryCallback(int32 id) {
        found.push_back({static_cast<const b2FixtureProxy*>(phase->GetUserData(id)), id});
        return true;
    }
};

std::vector<std::pair<const b2FixtureProxy*, int32>> Proxies(const b2World& w) {
    ProxyList list{&w.GetContactManager().m_broadPhase, {}};
    b2AABB everywhere;
    everywhere.lowerBound.Set(-FLT_MAX, -FLT_MAX);
    everywhere.upperBound.Set(FLT_MAX, FLT_MAX);
    list.phase->Query(&list, everywhere);
    return list.found;
}

// Gives each proxy of the copy the box its fixture's proxy has in the source. A world that has run a while keeps
// boxes grown by each body's last moves (Box2D refits one only once its shape leaves it); new fixtures get tight
// ones. With tight boxes the copy would find a fifth fewer pairs to test at a pour's height than the world it was
// copied from, and be cheaper to step for as long as it took its boxes to grow back.
void CopyBoxes(const b2World& from, b2World& to, const std::map<const b2Fixture*, const b2Fixture*>& copyOf) {
    std::map<std::pair<const b2Fixture*, int32>, int32> idOf;
    for (auto [proxy, id] : Proxies(to)) idOf[{proxy->fixture, proxy->childIndex}] = id;
    // A proxy's box is its shape's box grown by this margin, and further along a move: the margin comes off here.
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    auto& phase = const_cast<b2BroadPhase&>(to.GetContactManager().m_broadPhase);
    for (auto [proxy, id] : Proxies(from)) {
        auto fixture = copyOf.find(proxy->fixture);
        if (fixture == copyOf.end()) continue;
        auto target = idOf.find({fixture->second, proxy->childIndex});
        if (target == idOf.end()) continue;
        b2AABB box = from.GetContactManager().m_broadPhase.GetFatAABB(id);
        box.lowerBound += margin;
        box.upperBound -= margin;
        // Box2D keeps a box that still holds the shape, so it is moved away first and then given exactly this one.
        b2AABB away;
        away.lowerBound.Set(-1e9f, -1e9f);
        away.upperBound = away.lowerBound;
        phase.MoveProxy(target->second, away, b2Vec2_zero);
        phase.MoveProxy(target->second, box, b2Vec2_zero);
    }
}
}  // namespace

namespace BareWorld {
std::unique_ptr<b2World> Copy(const b2World& from) {
    auto w = std::make_unique<b2World>(from.GetGravity());
    w->SetAllowSleeping(from.GetAllowSleeping());
    w->SetWarmStarting(from.GetWarmStarting());
    w->SetContinuousPhysics(from.GetContinuousPhysics());
    w->SetSubStepping(from.GetSubStepping());
    w->SetAutoClearForces(from.GetAutoClearForces());
    // Box2D puts each new body at the front of its list: copy from the back so the orders match.
    std::map<const b2Fixture*, const b2Fixture*> copyOf;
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
        d.userData = const_cast<b2Body*>(src)->GetUserData();  // what the sweep guard reads to know a discrete body
        b2Body* body = w->CreateBody(&d);
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = src->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
        for (auto f = fixtures.rbegin(); f != fixtures.rend(); ++f) {
            b2FixtureDef fd;
            fd.shape = (*f)->GetShape();
            fd.friction = (*f)->GetFriction();
            fd.restitution = (*f)->GetRestitution();
            fd.restitutionThreshold = (*f)->GetRestitutionThreshold();
            fd.density = (*f)->GetDensity();
            fd.isSensor = (*f)->IsSensor();
            fd.filter = (*f)->GetFilterData();
            copyOf[*f] = body->CreateFixture(&fd);
        }
        // Mass as the source has it (fixed rotation and guarded inertia included).
        b2MassData md;
        src->GetMassData(&md);
        if (d.type == b2_dynamicBody) body->SetMassData(&md);
    }
    CopyBoxes(from, *w, copyOf);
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
