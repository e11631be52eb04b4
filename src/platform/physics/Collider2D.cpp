/*
 * Turns a collider's settings and transform into Box2D fixtures and answers overlap and bounds
 * queries from them. ChildFrame finds the map from collider-local points to the body's frame, and
 * ComputeKey digests that map with the settings. BuildShapes publishes the frame while the
 * subclass's CreateShapes calls AddCircle or AddPolygon, which both end in CreateFixture. The
 * queries call PhysicsSystem's Refresh before they read the fixtures. The published frame and the
 * query stamp are file-level state shared by all colliders.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <bit>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// Dynamic bodies always get mass: a density of 0 (or less) is raised to this.
constexpr float kMinDensity = 0.01f;
// Stamp of the latest overlap query. Colliders already found carry it, which saves keeping a list
// of those seen.
uint32_t g_queryStamp = 0;
// Collider local → body frame of the collider being built (set only inside BuildShapes).
const Transform::Affine* g_buildFrame = nullptr;

// The digest works on bit patterns, so 0 and -0 count as different values.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Transform::Affine Local(const Transform* t) {
    float r = t->localRotation() * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    Vector3 s = t->localScale(), p = t->localPosition();
    // (a, b) is where the local x axis lands, (c, d) the y axis, and (tx, ty) the origin. A turn
    // of 90 degrees with scale (2, 1) gives about (0, 2) and (-1, 0).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

Transform::Affine Mul(const Transform::Affine& p, const Transform::Affine& l) {
    // The result applies l first and then p, so a parent goes on the left.
    return {p.a * l.a + p.c * l.b, p.b * l.a + p.d * l.b,          p.a * l.c + p.c * l.d,
            p.b * l.c + p.d * l.d, p.a * l.tx + p.c * l.ty + p.tx, p.b * l.tx + p.d * l.ty + p.ty};
}

Vector2 Apply(const Transform::Affine& m, Vector2 p) {
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

}  // namespace

// Finds colliders overlapping one fixture of the asking collider.
class Collider2D::OverlapQuery : public b2QueryCallback {
public:
    const ContactFilter2D* filter = nullptr;
    b2Fixture* mine = nullptr;
    b2AABB mineBox;
    Collider2D** results = nullptr;
    int capacity = 0, count = 0;
    uint32_t stamp = 0;

    bool ReportFixture(b2Fixture* f) override {
        auto* other = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        // Skips the asking collider, stamped before the search, and those already listed through
        // another fixture. Returning true means go on searching.
        if (!other || other->_queryStamp == stamp) return true;
        if (!filter->useTriggers && f->IsSensor()) return true;
        // _layer was brought into 0..31 when the fixture was made, so the shift is defined.
        if (filter->useLayerMask && !((1u << other->_layer) & (uint32_t)filter->layerMask)) return true;
        // The world's tree holds enlarged boxes, so the fixtures' own boxes are compared before
        // the costlier exact test.
        if (!b2TestOverlap(mineBox, f->GetAABB(0))) return true;
        // Circles and polygons have a single child shape, hence index 0.
        if (!b2TestOverlap(mine->GetShape(), 0, f->GetShape(), 0, mine->GetBody()->GetTransform(),
                           f->GetBody()->GetTransform()))
            return true;
        // Stamped only on a hit, so after a miss the other fixtures of the same collider still get
        // their turn.
        other->_queryStamp = stamp;
        results[count++] = other;
        // False ends the search once the buffer is full, before another hit could be written past
        // its end.
        return count < capacity;
    }
};
void Collider2D::OnEnable() { PhysicsSystem::Instance().AddCollider(this); }
void Collider2D::OnDisable() { PhysicsSystem::Instance().RemoveCollider(this); }

void Collider2D::RequestRebuild() {
    // Lets a shape that is still unusable after the change warn again.
    _warnedShape = false;
    if (_registryIndex >= 0) PhysicsSystem::Instance().RequestRebuild(this);
}

std::string Collider2D::Describe() const {
    return std::string("collider on '") + (gameObject() ? gameObject()->name : std::string("?")) + "'";
}

Transform::Affine Collider2D::ChildFrame() const {
    // Built from local values only, so an unmoved hierarchy gives the same frame bit for bit every step.
    const Transform* t = transform();
    // Without a rigidbody the collider's own transform stands for the body's.
    const Transform* bodyT = _rigidbody ? _rigidbody->transform() : t;
    Transform::Affine m = Local(t);
    const Transform* p = t->parent();
    // Works upwards from the collider: with one object between it and the body, m becomes
    // Local(that object) times Local(collider). The body's own local transform is left out.
    for (; p && p != bodyT; p = p->parent()) m = Mul(Local(p), m);
    Vector3 s = p ? bodyT->lossyScale() : t->lossyScale();
    // The walk ran past the root without meeting the body's transform, as when the collider sits
    // on the body itself. Only scale is left to apply.
    if (!p) return {s.x, 0, 0, s.y, 0, 0};
    // A Box2D body has position and rotation but no scale, so the body's scale is put into the
    // shape, after the steps below the body.
    return Mul({s.x, 0, 0, s.y, 0, 0}, m);
}

uint64_t Collider2D::ComputeKey(const Transform::Affine& m) const {
    float a = 0, b = 0;
    uint32_t version = 0;
    ShapeKey(a, b, version);
    // Whatever the shapes and fixtures are built from belongs in this list, or a change to it
    // would leave the digest as it was. The number of words must stay even, since they are
    // consumed in pairs.
    const uint32_t words[] = {(uint32_t)gameObject()->layer,
                              isTrigger ? 1u : 0u,
                              Bits(density),
                              Bits(friction),
                              Bits(bounciness),
                              Bits(offset.x),
                              Bits(offset.y),
                              Bits(m.a),
                              Bits(m.b),
                              Bits(m.c),
                              Bits(m.d),
                              Bits(m.tx),
                              Bits(m.ty),
                              Bits(a),
                              Bits(b),
                              version};
    // FNV-1a over pairs of words in four lanes, then over the lanes: every step is one-to-one in the running
    // digest, so any change to one word changes the digest (a clash of several is a 2^-64 chance), and the
    // lanes keep the chain of multiplies short, as this runs for every collider every step.
    constexpr uint64_t kBasis = 0xcbf29ce484222325ull, kPrime = 0x100000001b3ull;
    uint64_t lanes[4] = {kBasis, kBasis, kBasis, kBasis};
    // The 16 words make 8 pairs, two to a lane: pairs 0 and 4 go to lane 0, pairs 1 and 5 to lane
    // 1.
    for (size_t i = 0; i < std::size(words) / 2; ++i)
        lanes[i % 4] = (lanes[i % 4] ^ (words[2 * i] | (uint64_t)words[2 * i + 1] << 32)) * kPrime;
    uint64_t h = kBasis;
    for (uint64_t lane : lanes) h = (h ^ lane) * kPrime;
    return h;
}

void Collider2D::BuildShapes(const Transform::Affine& frame) {
    // The frame belongs to the caller and is published only while CreateShapes runs; AddCircle and
    // AddPolygon do nothing outside that time.
    g_buildFrame = &frame;
    CreateShapes();
    g_buildFrame = nullptr;
}

void Collider2D::AddCircle(Vector2 localCenter, float radius) {
    if (!g_buildFrame) return;
    const Transform::Affine& m = *g_buildFrame;
    Vector2 c = localCenter + offset;
    // The lengths of the two axis columns are the scales. A circle cannot become an ellipse, so
    // the larger one counts: radius 0.5 at scale (2, 3) gives 1.5.
    float scale = std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
    b2CircleShape s;
    Vector2 p = Apply(m, c);
    s.m_p.Set(p.x, p.y);
    s.m_radius = radius * scale;
    if (!Finite(p) || !std::isfinite(s.m_radius) || !(s.m_radius > 0)) {
        // Warns once and then stays quiet until RequestRebuild clears the flag.
        if (!_warnedShape)
            Debug::LogWarning(Describe() + ": circle of radius " + std::to_string(radius) + " at scale " +
                              std::to_string(scale) + " is not usable; it has no shape");
        _warnedShape = true;
        return;
    }
    CreateFixture(s);
}

void Collider2D::AddPolygon(const Vector2* localPoints, int count) {
    Vector2 pts[b2_maxPolygonVertices];
    if (!g_buildFrame) return;
    // Checked before the loop, as pts has room for b2_maxPolygonVertices points and no more.
    bool ok = localPoints && count >= 3 && count <= b2_maxPolygonVertices;
    for (int i = 0; ok && i < count; ++i) pts[i] = Apply(*g_buildFrame, localPoints[i] + offset);
    // Tested on the transformed points, since scale can flatten a polygon that is sound in local
    // units. b2PolygonShape::Set asserts on degenerate input, so such shapes must be stopped here.
    if (!ok || !ConvexDecomposition::IsValidPolygon(pts, count)) {
        if (!_warnedShape)
            Debug::LogWarning(Describe() + ": a polygon of " + std::to_string(count) +
                              " points is degenerate at this size and scale; it has no shape");
        _warnedShape = true;
        return;
    }
    b2Vec2 bp[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) bp[i].Set(pts[i].x, pts[i].y);
    b2PolygonShape s;
    s.Set(bp, count);
    CreateFixture(s);
}

void Collider2D::CreateFixture(const b2Shape& shape) {
    if (!_body) return;
    b2FixtureDef d;
    // Box2D clones the shape in CreateFixture, so a pointer to the caller's local variable is
    // enough.
    d.shape = &shape;
    float dens = density;
    // A density of -2 or NaN becomes 1, while 0 passes this test and is raised to 0.01 below.
    if (!std::isfinite(dens) || dens < 0) {
        Debug::LogWarning(Describe() + ": density " + std::to_string(dens) + " is not usable; using 1");
        dens = 1;
    }
    d.density = std::max(dens, kMinDensity);
    d.friction = friction;
    if (!std::isfinite(d.friction) || d.friction < 0) {
        Debug::LogWarning(Describe() + ": friction " + std::to_string(friction) + " is not usable; using 0.4");
        d.friction = 0.4f;
    }
    d.restitution = bounciness;
    if (!std::isfinite(d.restitution) || d.restitution < 0) {
        Debug::LogWarning(Describe() + ": bounciness " + std::to_string(bounciness) + " is not usable; using 0");
        d.restitution = 0;
    }
    d.isSensor = isTrigger;
    int layer = gameObject()->layer;
    if (layer < 0 || layer > 31) {
        Debug::LogWarning(Describe() + ": layer " + std::to_string(layer) + " is outside 0..31; colliding as layer 0");
        layer = 0;
    }
    // Stores the corrected layer, so overlap queries filter by the same layer the fixture collides
    // with.
    _layer = layer;
    d.filter = PhysicsSystem::Instance().FilterFor(layer);
    // The way back from a fixture to its collider, read by OverlapQuery.
    d.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2MassData md;
    shape.ComputeMass(&md, d.density);
    // Runs before the fixture is added, because Box2D recomputes the body's mass as part of
    // CreateFixture.
    PhysicsSystem::GuardInertia(_body, &md, nullptr);
    _fixtures.push_back(_body->CreateFixture(&d));
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    auto& sys = PhysicsSystem::Instance();
    sys.Refresh(const_cast<Collider2D*>(this));
    if (!Finite(point)) return false;
    b2Vec2 p(point.x, point.y);
    for (b2Fixture* f : _fixtures)
        if (f->TestPoint(p)) return true;
    return false;
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, Collider2D** results, int capacity) const {
    if (capacity <= 0) return 0;
    if (!results) {
        Debug::LogError(Describe() + ": OverlapCollider was given no results buffer");
        return 0;
    }
    auto& sys = PhysicsSystem::Instance();
    sys.Refresh(const_cast<Collider2D*>(this));
    // Fixtures of a disabled body have no proxies in the broad phase, so their boxes must not be
    // asked for.
    if (!sys.isOpen() || !_body || !_body->IsEnabled() || _fixtures.empty()) return 0;
    // The counter skips 0 when it wraps, so a running query's stamp is at least 1.
    if (++g_queryStamp == 0) g_queryStamp = 1;
    // Marks this collider as seen, which keeps it out of its own results.
    _queryStamp = g_queryStamp;
    OverlapQuery q;
    q.filter = &filter;
    q.results = results;
    q.capacity = capacity;
    q.stamp = g_queryStamp;
    // The same query object serves every fixture, so the count and stamp carry over and a collider
    // touching two of them is listed once.
    for (b2Fixture* f : _fixtures) {
        q.mine = f;
        q.mineBox = f->GetAABB(0);
        sys.world()->QueryAABB(&q, q.mineBox);
        // Another pass with a full buffer would write its first hit past the end.
        if (q.count >= capacity) break;
    }
    return q.count;
}

Rect Collider2D::bounds() const {
    PhysicsSystem::Instance().Refresh(const_cast<Collider2D*>(this));
    if (_fixtures.empty() || !_body || !_body->IsEnabled()) {
        // With no usable fixture, the answer is a rectangle of zero size at the object's position.
        Vector3 p = transform()->position();
        return {p.x, p.y, 0, 0};
    }
    b2AABB box = _fixtures[0]->GetAABB(0);
    // Grows the box to the union: spans 0..2 and 1..5 in x give x 0 and width 5.
    for (size_t i = 1; i < _fixtures.size(); ++i) box.Combine(_fixtures[i]->GetAABB(0));
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

int Collider2D::shapeCount() const {
    PhysicsSystem::Instance().Refresh(const_cast<Collider2D*>(this));
    // Counts the fixtures really made, so a shape refused as degenerate is not included.
    return (int)_fixtures.size();
}
