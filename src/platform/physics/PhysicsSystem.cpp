#include "platform/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SweepGuard.h"

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
const Vector2 kDefaultGravity{0, -9.81f};

// Bit-for-bit comparison: an unmoved transform reads back exactly, and a NaN equals itself (so it is
// reported once, not every step).
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Finite(float x, float y, float r) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(r); }

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

std::string BodyName(b2Body* body) {
    // Static bodies made for a single collider carry no user data, which is how they are told
    // apart here.
    auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
    return rb && rb->gameObject() ? "'" + rb->gameObject()->name + "'" : std::string("a collider's own body");
}

// Calls f on every live component of the colliding collider's object, then of its body's object when that is
// another object; stops as soon as either collider is gone or switched off.
template <class F>
void ForEachReceiver(const Ref<Collider2D>& self, const Ref<Collider2D>& other, F&& f) {
    Collider2D* s = self.get();
    if (!s) return;
    // Held as Ref and fetched again for each component, because any callback may destroy the
    // objects or switch a collider off.
    Ref<GameObject> targets[2] = {s->gameObject(), nullptr};
    if (Rigidbody2D* rb = s->attachedRigidbody(); rb && rb->gameObject() != s->gameObject())
        targets[1] = rb->gameObject();
    for (auto& target : targets) {
        // Goes by index and reads the list afresh each time, since a callback that adds or removes
        // components would invalidate an iterator.
        for (size_t i = 0;; ++i) {
            GameObject* g = target.get();
            Collider2D* me = self.get();
            Collider2D* them = other.get();
            if (!g || !me || !them || !me->isActiveAndEnabled() || !them->isActiveAndEnabled()) break;
            const auto& comps = g->components();
            if (i >= comps.size()) break;
            Component* c = comps[i].get();
            if (c->IsAlive()) f(c, them);
        }
    }
}
}  // namespace

// Takes an entry out of a registry in constant time: the last entry moves into its place.
template <class T>
void PhysicsSystem::SwapRemove(std::vector<T*>& registry, T* item) {
    int i = item->_registryIndex;
    // Removing A from [A, B, C] leaves [C, B] with C at index 0, so list order is not kept. The
    // last entry moves onto itself and is popped; its index becomes -1 at the end, after the line
    // that sets it to i.
    if (i >= 0 && i < (int)registry.size() && registry[(size_t)i] == item) {
        registry[(size_t)i] = registry.back();
        registry[(size_t)i]->_registryIndex = i;
        registry.pop_back();
    }
    item->_registryIndex = -1;
}

PhysicsSystem& PhysicsSystem::Instance() {
    static PhysicsSystem s;
    return s;
}

PhysicsSystem::~PhysicsSystem() { delete _world; }

void PhysicsSystem::NewWorld(Vector2 gravity) {
    // Deleting the world frees its bodies and fixtures, so callers must first make sure that no
    // component still points at one.
    delete _world;
    _world = new b2World({gravity.x, gravity.y});
    _world->SetContactListener(this);
    _world->SetContactFilter(this);
}

void PhysicsSystem::Open() {
    Close();
    // Each Open starts with all layers colliding, which drops any rules set earlier.
    _matrix.fill(0xFFFFFFFFu);
    NewWorld(kDefaultGravity);
    _stepCount = 0;
    // Bodies come first because FindRigidbody only accepts one whose Box2D body exists; otherwise
    // colliders would be given static bodies of their own.
    for (Rigidbody2D* rb : _bodies) CreateBody(rb);
    for (Collider2D* c : _colliders) Build(c);
    // Every registered collider has just been built, so requests queued while there was no world
    // are already met.
    for (Collider2D* c : _pending) c->_pendingRebuild = false;
    _pending.clear();
}

void PhysicsSystem::Close() {
    if (!_world) return;
    // Only the pointers are cleared here; the fixtures and bodies themselves go when the world is
    // deleted below.
    for (Collider2D* c : _colliders) {
        c->_fixtures.clear();
        c->_body = nullptr;
        c->_ownBody = false;
        c->_ownIndex = -1;
        c->_rigidbody = nullptr;
        c->_nextOnBody = nullptr;
    }
    _ownBodies.clear();
    for (Rigidbody2D* rb : _bodies) {
        if (rb->_body) {
            // Velocities are saved in the component, in degrees for the spin, so that the next
            // CreateBody can carry on with them.
            b2Vec2 v = rb->_body->GetLinearVelocity();
            rb->_velocity = {v.x, v.y};
            rb->_angularVelocity = rb->_body->GetAngularVelocity() * Mathf::Rad2Deg;
        }
        rb->_body = nullptr;
        rb->_firstCollider = nullptr;
    }
    for (Collider2D* c : _pending) c->_pendingRebuild = false;
    _pending.clear();
    for (Collider2D* c : _fresh) c->_fresh = false;
    _fresh.clear();
    _contacts.clear();
    // Deliver may be further up the call stack when a callback closes the world; emptying its list
    // ends its loop.
    _delivering.clear();
    delete _world;
    _world = nullptr;
}

// ---- layers ----

void PhysicsSystem::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Physics2D: layer collision rule for layers " + std::to_string(a) + " and " +
                        std::to_string(b) + " ignored; layers are 0..31");
        return;
    }
    // Both rows are written so the matrix stays symmetric and either layer can be looked up first.
    if (collide) {
        _matrix[(size_t)a] |= 1u << b;
        _matrix[(size_t)b] |= 1u << a;
    } else {
        _matrix[(size_t)a] &= ~(1u << b);
        _matrix[(size_t)b] &= ~(1u << a);
    }
    if (!_world) return;
    // Existing contacts are checked again and newly allowed pairs found on the next step.
    for (Collider2D* c : _colliders)
        for (b2Fixture* f : c->_fixtures) f->SetFilterData(FilterFor(c->_layer));
}

bool PhysicsSystem::LayersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (_matrix[(size_t)a] >> b) & 1u;
}

uint32_t PhysicsSystem::CollisionMask(int layer) const {
    return (layer >= 0 && layer <= 31) ? _matrix[(size_t)layer] : 0xFFFFFFFFu;
}

b2Filter PhysicsSystem::FilterFor(int layer) const {
    uint32_t m = CollisionMask(layer);
    b2Filter f;
    // Box2D has 16 category bits for 32 layers, so layers 0 to 14 get their own and the rest share
    // the top one: layer 3 gives 0x0008, layer 20 gives 0x8000.
    f.categoryBits = (uint16_t)(layer >= 0 && layer < 15 ? 1u << layer : 0x8000u);
    // The shared top bit is set when at least one of the layers 15 to 31 may collide. That is
    // coarser than the rules, and ShouldCollide settles the exact pair.
    f.maskBits = (uint16_t)((m & 0x7FFFu) | ((m >> 15) ? 0x8000u : 0u));
    return f;
}

bool PhysicsSystem::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
    if (!ca || !cb) return b2ContactFilter::ShouldCollide(a, b);
    // Reads the full 32-layer matrix instead of the filter bits, so layers 15 to 31 are still told
    // apart.
    return (_matrix[(size_t)ca->_layer] >> cb->_layer) & 1u;
}

// ---- bodies ----

void PhysicsSystem::GuardInertia(b2Body* body, const b2MassData* adding, const b2Fixture* removing, bool asDynamic) {
    if (!body || body->IsFixedRotation() || !(asDynamic || body->GetType() == b2_dynamicBody)) return;
    // The same sums b2Body::ResetMassData makes (new fixtures go to the front of the list).
    float mass = 0, inertia = 0;
    b2Vec2 center = b2Vec2_zero;
    auto add = [&](const b2MassData& md) {
        mass += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    };
    if (adding) add(*adding);
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f == removing || f->GetDensity() == 0.0f) continue;
        b2MassData md;
        f->GetMassData(&md);
        add(md);
    }
    if (mass > 0.0f)
        center *= 1.0f / mass;
    else
        mass = 1.0f;
    if (!(inertia > 0.0f)) return;
    // Moves the inertia from the body's origin to its centre of mass. With mass 2, centre (3, 0)
    // and inertia 18.5 it is 18.5 - 18 = 0.5, which passes. The limit is relative because
    // subtracting two nearly equal floats leaves mostly rounding error.
    float centred = inertia - mass * b2Dot(center, center);
    if (centred > 1e-6f * inertia) return;
    Debug::LogWarning(
        "Rigidbody2D on " + BodyName(body) +
        ": its shapes are too small for their distance from the object's origin to spin; rotation is fixed");
    body->SetFixedRotation(true);
}

PhysicsSystem::Pose PhysicsSystem::PoseOf(const Transform* t, ParentCache& cache) {
    Vector3 lp = t->localPosition(), ls = t->localScale();
    float lr = t->localRotation();
    const Transform* parent = t->parent();
    if (!parent) return {lp.x, lp.y, lr, ls};
    // The cache remembers one parent, so siblings read in a row share a single walk up the tree.
    // It holds only while no ancestor moves.
    if (parent != cache.parent) {
        cache.parent = parent;
        cache.toWorld = parent->LocalToWorld();
        cache.rotation = 0;
        cache.scale = {1, 1, 1};
        for (const Transform* p = parent; p; p = p->parent()) {
            Vector3 s = p->localScale();
            cache.rotation += p->localRotation();
            cache.scale = {cache.scale.x * s.x, cache.scale.y * s.y, cache.scale.z * s.z};
        }
    }
    // A child at (1, 0) under an unscaled parent at (5, 2) turned by 90 degrees has a = 0 and b =
    // 1, which puts it at (5, 3).
    const Transform::Affine& m = cache.toWorld;
    // The rotation is left unwrapped: it is only compared with itself and handed to Box2D.
    return {m.a * lp.x + m.c * lp.y + m.tx,
            m.b * lp.x + m.d * lp.y + m.ty,
            lr + cache.rotation,
            {ls.x * cache.scale.x, ls.y * cache.scale.y, ls.z * cache.scale.z}};
}

void PhysicsSystem::WritePose(Transform* t, float x, float y, float degrees, ParentCache& cache) {
    Vector3 lp = t->localPosition();  // z stays as it is
    const Transform* parent = t->parent();
    if (!parent) {
        t->SetLocalPosition({x, y, lp.z});
        t->SetLocalRotation(degrees);
        return;
    }
    if (parent != cache.parent) PoseOf(t, cache);  // fills the cache
    const Transform::Affine& m = cache.toWorld;
    // Inverts the parent's matrix to get a local position. Under a parent at x = 4 with scale 2,
    // world x = 10 gives dx = 6 and 2 * 6 / 4 = 3. When the parent is scaled flat there is no
    // inverse, so the position stays and only the rotation is written.
    float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) >= 1e-12f) {
        float dx = x - m.tx, dy = y - m.ty;
        t->SetLocalPosition({(m.d * dx - m.c * dy) / det, (-m.b * dx + m.a * dy) / det, lp.z});
    }
    t->SetLocalRotation(degrees - cache.rotation);
    if (t->childCount() > 0) cache.parent = nullptr;  // this may be another body's ancestor: read it afresh
}

Transform::Affine PhysicsSystem::FrameFor(const Collider2D* c, const Transform* bodyT, const Pose& bodyPose) {
    // On the body's own object the position and angle are already in the Box2D body, so only the
    // scale is left to apply to the shape.
    if (c->transform() != bodyT) return c->ChildFrame();
    return {bodyPose.lossyScale.x, 0, 0, bodyPose.lossyScale.y, 0, 0};
}

Rigidbody2D* PhysicsSystem::FindRigidbody(const Collider2D* c) {
    for (const Transform* t = c->transform(); t; t = t->parent()) {
        auto* rb = t->gameObject()->GetComponent<Rigidbody2D>();
        // A Rigidbody2D without a live Box2D body is passed over, and the search goes on to the
        // next ancestor.
        if (rb && rb->_body) return rb;
    }
    return nullptr;
}

void PhysicsSystem::CreateBody(Rigidbody2D* rb) {
    if (!_world || rb->_body) return;
    ParentCache cache;
    Pose pose = PoseOf(rb->transform(), cache);
    Vector2 p{pose.x, pose.y};
    float r = pose.rotation;
    b2BodyDef d;
    d.type = ToBox2D(rb->_type);
    if (Finite(p.x, p.y, r)) {
        d.position.Set(p.x, p.y);
        d.angle = r * Mathf::Deg2Rad;
    } else {
        Debug::LogError("Rigidbody2D on '" + rb->gameObject()->name +
                        "': its pose is not a finite number; the body starts at the origin");
    }
    if (!std::isfinite(rb->gravityScale)) {
        Debug::LogWarning("Rigidbody2D on '" + rb->gameObject()->name +
                          "': gravity scale is not a finite number; using 1");
        rb->gravityScale = 1;
    }
    d.gravityScale = rb->gravityScale;
    d.enabled = rb->simulated;
    d.linearVelocity.Set(rb->_velocity.x, rb->_velocity.y);
    d.angularVelocity = rb->_angularVelocity * Mathf::Deg2Rad;
    d.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->_body = _world->CreateBody(&d);
    rb->_appliedGravityScale = rb->gravityScale;
    rb->_appliedSimulated = rb->simulated;
    // The pose is recorded even when it was refused, so SyncBeforeStep stays quiet until the
    // transform changes again.
    rb->_lastPosition = p;
    rb->_lastRotation = r;
}

void PhysicsSystem::DestroyBody(Rigidbody2D* rb) {
    if (!rb->_body) return;
    // Its colliders move to whatever holds them next (an ancestor's body, or one of their own).
    for (Collider2D* c = rb->_firstCollider; c;) {
        // The next link is read first because it is cleared below. The fixtures die with the body,
        // so the collider only has to forget them and queue for a new home.
        Collider2D* next = c->_nextOnBody;
        c->_fixtures.clear();
        c->_body = nullptr;
        c->_rigidbody = nullptr;
        c->_nextOnBody = nullptr;
        RequestRebuild(c);
        c = next;
    }
    rb->_firstCollider = nullptr;
    b2Vec2 v = rb->_body->GetLinearVelocity();
    rb->_velocity = {v.x, v.y};
    rb->_angularVelocity = rb->_body->GetAngularVelocity() * Mathf::Rad2Deg;
    _world->DestroyBody(rb->_body);
    rb->_body = nullptr;
}

void PhysicsSystem::AddRigidbody(Rigidbody2D* rb) {
    if (rb->_registryIndex >= 0) return;
    rb->_registryIndex = (int)_bodies.size();
    _bodies.push_back(rb);
    if (!_world) return;
    // The body has to exist before the loop below, or FindRigidbody would not return it.
    CreateBody(rb);
    // Colliders here and below that now belong to this body leave the body they were on.
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>())
        if (c->_registryIndex >= 0 && c->_rigidbody != rb && FindRigidbody(c) == rb) Build(c);
}

void PhysicsSystem::RemoveRigidbody(Rigidbody2D* rb) {
    SwapRemove(_bodies, rb);
    if (_world) DestroyBody(rb);
    rb->_force = {};
}

void PhysicsSystem::ApplyBodyType(Rigidbody2D* rb) {
    b2Body* b = rb->_body;
    // In a locked world the change is put off; SyncBeforeStep compares the types again at the next
    // step.
    if (!b || !_world || _world->IsLocked()) return;
    b2BodyType want = ToBox2D(rb->_type);
    if (b->GetType() == want) return;
    // SetType recomputes the mass, so the inertia is checked first, as if the body were already
    // dynamic.
    if (want == b2_dynamicBody) GuardInertia(b, nullptr, nullptr, true);
    b->SetType(want);
}

// ---- colliders ----

void PhysicsSystem::AddCollider(Collider2D* c) {
    if (c->_registryIndex >= 0) return;
    c->_registryIndex = (int)_colliders.size();
    _colliders.push_back(c);
    if (!_world) return;
    Build(c);
    // Marked so that ApplyPending compares its key again before the next step, which catches
    // settings assigned after this first build.
    if (!c->_fresh) {
        c->_fresh = true;
        _fresh.push_back(c);
    }
}

void PhysicsSystem::RemoveCollider(Collider2D* c) {
    SwapRemove(_colliders, c);
    // Both lists hold raw pointers, so the collider must leave them before it can be destroyed.
    if (c->_pendingRebuild) {
        _pending.erase(std::remove(_pending.begin(), _pending.end(), c), _pending.end());
        c->_pendingRebuild = false;
    }
    if (c->_fresh) {
        _fresh.erase(std::remove(_fresh.begin(), _fresh.end(), c), _fresh.end());
        c->_fresh = false;
    }
    if (_world) TearDown(c);
}

void PhysicsSystem::RequestRebuild(Collider2D* c) {
    // The flag allows one entry for each collider, and colliders that are not registered are
    // turned away so none can be left in the list after removal.
    if (c->_pendingRebuild || c->_registryIndex < 0) return;
    c->_pendingRebuild = true;
    _pending.push_back(c);
}

bool PhysicsSystem::KeyChanged(const Collider2D* c) {
    ParentCache cache;
    const Transform* bodyT = c->_rigidbody ? c->_rigidbody->transform() : c->transform();
    return c->ComputeKey(FrameFor(c, bodyT, PoseOf(bodyT, cache))) != c->_key;
}

void PhysicsSystem::Refresh(Collider2D* c) {
    FlushPending();
    if (_world && !_world->IsLocked() && c->_body && KeyChanged(c)) Build(c);
}

void PhysicsSystem::ApplyPending() {
    if (!_world || _world->IsLocked()) return;
    // Colliders are usually set up right after AddComponent built them: catch that before anyone reads them.
    for (Collider2D* c : _fresh)
        if (c->_body && !c->_pendingRebuild && KeyChanged(c)) RequestRebuild(c);
    // Index loop: a rebuild never queues another, but stay safe if one did.
    for (size_t i = 0; i < _pending.size(); ++i) {
        Collider2D* c = _pending[i];
        // Cleared before the build so that a request made during it can be queued again.
        c->_pendingRebuild = false;
        Build(c);
    }
    _pending.clear();
}

void PhysicsSystem::TearDown(Collider2D* c) {
    if (c->_body) {
        if (c->_ownBody) {
            // Destroying the collider's own body takes its fixtures along, so they need no
            // separate removal.
            _world->DestroyBody(c->_body);
            int i = c->_ownIndex;
            if (i >= 0 && i < (int)_ownBodies.size() && _ownBodies[(size_t)i] == c) {
                _ownBodies[(size_t)i] = _ownBodies.back();
                _ownBodies[(size_t)i]->_ownIndex = i;
                _ownBodies.pop_back();
            }
            c->_ownIndex = -1;
        } else {
            for (b2Fixture* f : c->_fixtures) {
                // Runs before each removal, because DestroyFixture recomputes the mass from the
                // fixtures that stay.
                GuardInertia(c->_body, nullptr, f);
                c->_body->DestroyFixture(f);
            }
        }
    }
    if (Rigidbody2D* rb = c->_rigidbody) {
        // Walks the addresses of the links, so the head needs no special case: in A, B, C removing
        // B rewrites A's link to C, and removing A rewrites _firstCollider.
        for (Collider2D** link = &rb->_firstCollider; *link; link = &(*link)->_nextOnBody)
            if (*link == c) {
                *link = c->_nextOnBody;
                break;
            }
        c->_nextOnBody = nullptr;
    }
    c->_fixtures.clear();
    c->_body = nullptr;
    c->_ownBody = false;
    c->_rigidbody = nullptr;
}

void PhysicsSystem::Build(Collider2D* c) {
    TearDown(c);
    if (!_world) return;
    if (_world->IsLocked()) {
        RequestRebuild(c);
        return;
    }
    ParentCache cache;
    Transform::Affine frame;
    // The nearest body at or above the collider's object takes it in; without one the collider
    // gets a static body placed at its own pose.
    if (Rigidbody2D* rb = FindRigidbody(c)) {
        c->_rigidbody = rb;
        c->_body = rb->_body;
        c->_nextOnBody = rb->_firstCollider;
        rb->_firstCollider = c;
        frame = FrameFor(c, rb->transform(), PoseOf(rb->transform(), cache));
    } else {
        Pose p = PoseOf(c->transform(), cache);
        b2BodyDef d;
        d.type = b2_staticBody;
        if (Finite(p.x, p.y, p.rotation)) {
            d.position.Set(p.x, p.y);
            d.angle = p.rotation * Mathf::Deg2Rad;
        } else {
            Debug::LogError(c->Describe() + ": its pose is not a finite number; placed at the origin");
        }
        c->_body = _world->CreateBody(&d);
        c->_ownBody = true;
        c->_ownIndex = (int)_ownBodies.size();
        _ownBodies.push_back(c);
        c->_lastPosition = {p.x, p.y};
        c->_lastRotation = p.rotation;
        frame = FrameFor(c, c->transform(), p);
    }
    // The key comes from the same frame the shapes are built in, so a later mismatch means that
    // something it covers has really changed.
    c->_key = c->ComputeKey(frame);
    c->BuildShapes(frame);
    // A sleeping body would not react to its new shape, for example by falling when it no longer
    // reaches its support.
    if (c->_body->GetType() != b2_staticBody) c->_body->SetAwake(true);
}

// ---- stepping ----

void PhysicsSystem::SyncBeforeStep() {
    ParentCache cache;
    // Colliders whose settings, shape or scale changed are rebuilt once this pass is over.
    for (Collider2D* c : _ownBodies) {
        Pose p = PoseOf(c->transform(), cache);
        if (c->ComputeKey(FrameFor(c, c->transform(), p)) != c->_key) {
            RequestRebuild(c);
            continue;
        }
        if (Same(p.x, c->_lastPosition.x) && Same(p.y, c->_lastPosition.y) && Same(p.rotation, c->_lastRotation))
            continue;
        c->_lastPosition = {p.x, p.y};
        c->_lastRotation = p.rotation;
        if (Finite(p.x, p.y, p.rotation))
            c->_body->SetTransform({p.x, p.y}, p.rotation * Mathf::Deg2Rad);
        else
            Debug::LogError(c->Describe() + ": moved to a pose that is not a finite number; left where it was");
    }
    for (Rigidbody2D* rb : _bodies) {
        b2Body* b = rb->_body;
        if (!b) continue;
        if (b->GetType() != ToBox2D(rb->_type)) ApplyBodyType(rb);
        if (!Same(rb->gravityScale, rb->_appliedGravityScale)) {
            if (std::isfinite(rb->gravityScale))
                b->SetGravityScale(rb->gravityScale);
            else
                Debug::LogWarning("Rigidbody2D on '" + rb->gameObject()->name +
                                  "': gravity scale is not a finite number; kept");
            rb->_appliedGravityScale = rb->gravityScale;
        }
        if (rb->simulated != rb->_appliedSimulated) {
            b->SetEnabled(rb->simulated);
            rb->_appliedSimulated = rb->simulated;
        }
        if (!rb->simulated) {
            // Out of the world until it is simulated again, when its pose and shapes are read afresh; a push
            // meanwhile is dropped rather than kept for its return.
            rb->_force = {};
            continue;
        }
        Transform* t = rb->transform();
        Pose p = PoseOf(t, cache);
        if (!Same(p.x, rb->_lastPosition.x) || !Same(p.y, rb->_lastPosition.y) ||
            !Same(p.rotation, rb->_lastRotation)) {
            // Moved by code since physics last wrote it: teleport.
            if (Finite(p.x, p.y, p.rotation)) {
                b->SetTransform({p.x, p.y}, p.rotation * Mathf::Deg2Rad);
                if (b->GetType() != b2_staticBody) b->SetAwake(true);
            } else {
                Debug::LogError("Rigidbody2D on '" + rb->gameObject()->name +
                                "': moved to a pose that is not a finite number; left where it was");
            }
            rb->_lastPosition = {p.x, p.y};
            rb->_lastRotation = p.rotation;
        }
        if (rb->_force.x != 0 || rb->_force.y != 0) {
            if (b->GetType() == b2_dynamicBody) b->ApplyForceToCenter({rb->_force.x, rb->_force.y}, true);
            rb->_force = {};
        }
        for (Collider2D* c = rb->_firstCollider; c; c = c->_nextOnBody)
            if (c->ComputeKey(FrameFor(c, t, p)) != c->_key) RequestRebuild(c);
    }
    // Every collider was just checked: none is fresh any more.
    for (Collider2D* c : _fresh) c->_fresh = false;
    _fresh.clear();
    ApplyPending();
}

void PhysicsSystem::SyncAfterStep() {
    ParentCache cache;
    for (Rigidbody2D* rb : _bodies) {
        b2Body* b = rb->_body;
        // Sleeping, static and disabled bodies were not moved by the step, so their transforms are
        // left untouched.
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        b2Vec2 p = b->GetPosition();
        Transform* t = rb->transform();
        WritePose(t, p.x, p.y, Mathf::Repeat360(b->GetAngle() * Mathf::Rad2Deg), cache);
        // The pose is read back through the parent because the conversion rounds. SyncBeforeStep
        // compares bit for bit, so recording Box2D's own numbers could make the body look moved by
        // code and teleport it at every step.
        Pose back = PoseOf(t, cache);
        rb->_lastPosition = {back.x, back.y};
        rb->_lastRotation = back.rotation;
    }
}

void PhysicsSystem::FixedStep(float dt) {
    if (!_world) return;
    ApplyPending();
    SyncBeforeStep();
    SweepGuard::BeforeStep(*_world, dt);
    _world->Step(dt, kVelocityIterations, kPositionIterations);
    ++_stepCount;
    SyncAfterStep();
    Deliver();
}

void PhysicsSystem::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    auto* ca = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    if (!ca || !cb) return;
    // Only records the contact: this is called inside Step, while the world is locked and game
    // code could not change it.
    PendingContact& pc = _contacts.emplace_back();
    pc.a = ca;
    pc.b = cb;
    pc.sensor = fa->IsSensor() || fb->IsSensor();
    // Box2D works out no contact points for sensors, so there is nothing more to read.
    if (pc.sensor) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    // A box landing flat with corners at x = 1 and x = 2 reports x = 1.5. Without any points the
    // middle between the two centres of mass stands in.
    b2Vec2 p = n >= 2   ? 0.5f * (wm.points[0] + wm.points[1])
               : n == 1 ? wm.points[0]
                        : 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
    // Taken before the solver handles this contact, so it is the speed of approach and includes
    // the spin of both bodies at that point.
    b2Vec2 rel = fb->GetBody()->GetLinearVelocityFromWorldPoint(p) - fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
    pc.point = {p.x, p.y};
    pc.normal = {wm.normal.x, wm.normal.y};
    pc.velocityBA = {rel.x, rel.y};
}

void PhysicsSystem::Deliver() {
    // The swap leaves _contacts empty for new records and lets both buffers keep their memory from
    // step to step.
    _delivering.swap(_contacts);
    for (size_t i = 0; i < _delivering.size(); ++i) {
        PendingContact pc = _delivering[i];  // a copy: a callback may even close the world
        // An earlier callback in this loop may have destroyed one of the two colliders.
        if (!pc.a || !pc.b) continue;
        if (pc.sensor) {
            auto trigger = [](Component* c, Collider2D* other) { c->OnTriggerEnter2D(other); };
            ForEachReceiver(pc.a, pc.b, trigger);
            ForEachReceiver(pc.b, pc.a, trigger);
            continue;
        }
        // With a on the left, b on the right and b moving at (-3, 0), the recorded normal is (1,
        // 0). Side a gets normal (-1, 0) and velocity (-3, 0); side b gets (1, 0) and (3, 0).
        for (int side = 0; side < 2; ++side) {
            const Ref<Collider2D>& self = side == 0 ? pc.a : pc.b;
            // The recorded normal runs from a to b and the velocity is b's relative to a.
            float sign = side == 0 ? -1.0f : 1.0f;
            ForEachReceiver(self, side == 0 ? pc.b : pc.a, [&](Component* c, Collider2D* other) {
                Collision2D col;
                col.collider = other;
                col.otherCollider = self.get();
                col.rigidbody = other->attachedRigidbody();
                col.otherRigidbody = self->attachedRigidbody();
                col.point = pc.point;
                col.normal = pc.normal * sign;
                col.relativeVelocity = pc.velocityBA * -sign;
                c->OnCollisionEnter2D(col);
            });
        }
    }
    _delivering.clear();
}

void PhysicsSystem::OnSceneUnloaded() {
    _contacts.clear();
    if (!_world) return;
    // Applied before the count below, so colliders that lost their body have been given a new one
    // and are counted.
    ApplyPending();
    // All three tests must hold, since replacing the world would leave any surviving component
    // with a dangling body pointer.
    if (_bodies.empty() && _colliders.empty() && _world->GetBodyCount() == 0) {
        // Nothing survived the load: start the next scene on a fresh world (same settings) so it runs the
        // same way however many scenes came before it.
        b2Vec2 g = _world->GetGravity();
        // Gravity has to be carried over because it lives in the world; the layer rules are in
        // _matrix and stay as they are.
        NewWorld({g.x, g.y});
    }
}
