#include "gameplay/Prefabs.h"

#include <cmath>

#include "gameplay/Cup.h"
#include "gameplay/CupGauge.h"
#include "gameplay/DynamicObstacle.h"
#include "gameplay/Heat.h"
#include "gameplay/Pump.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WaterDroplet.h"

namespace {
constexpr Color kWallColor{0.24f, 0.29f, 0.39f, 1};
constexpr Color kLineColor{0.14f, 0.2f, 0.29f, 1};
// Cup outline in its own frame (world units at scale 1, pivot at the picture's centre), from the cup art.
constexpr float kCupScale = 1.2f;

int Layer(const char* name) { return LayerMask::NameToLayer(name); }

// Position and rotation are in the parent's frame, so a child also takes on the parent's scale.
GameObject* Child(Transform* parent, const char* name, Vector2 local, float rot = 0) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition({local.x, local.y, 0});
    g->transform()->SetLocalRotation(rot);
    return g;
}

SpriteRenderer* AddSprite(GameObject* g, const char* art, int order, Vector2 pivot = {0.5f, 0.5f}) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Load(art, pivot);
    r->sortingOrder = order;
    return r;
}

// A static or kinematic slab drawn as a thick rounded line (crisp at any length) with a box collider.
void BuildWall(GameObject* g, Vector2 size, Color color, int order) {
    auto* lr = g->AddComponent<LineRenderer>();
    // Points in the object's own frame let the drawing follow its position and rotation, as the
    // collider does.
    lr->useWorldSpace = false;
    lr->SetWidth(size.y);
    // The round ends add half the thickness on each side, so the line is shortened to keep the
    // drawn length at size.x. For a 1 by 0.3 wall, half is 0.5 - 0.15 = 0.35, and the cap reaches
    // 0.35 + 0.15 = 0.5. A slab taller than it is wide would give a negative value and is clamped
    // to 0.
    float half = std::max(0.0f, size.x / 2 - size.y / 2);
    lr->SetPositions({{-half, 0, 0}, {half, 0, 0}});
    lr->SetColor(color);
    lr->sortingOrder = order;
    g->AddComponent<BoxCollider2D>()->size = size;
}

void BuildCup(GameObject* g, float scale) {
    g->layer = Layer("Cup");
    g->transform()->SetLocalScale({kCupScale * scale, kCupScale * scale, 1});
    AddSprite(g, "cup", Prefabs::CupOrder);
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // Children 0, 1, 2 are the faces: empty, water entering, full.
    const char* faces[3] = {"face_sad", "face_surprise", "face_happy"};
    for (int i = 0; i < 3; ++i) {
        GameObject* f = Child(g->transform(), faces[i], {0, -0.05f});
        AddSprite(f, faces[i], Prefabs::FaceOrder);
        f->transform()->SetLocalScale({0.8f, 0.8f, 1});
        f->SetActive(i == 0);
    }
    // Walls that lean out to the rim, and the floor.
    const float lean = 4.9f;
    for (int side = -1; side <= 1; side += 2) {
        GameObject* w = Child(g->transform(), side < 0 ? "WallLeft" : "WallRight", {side * 0.45f, 0.02f}, -side * lean);
        w->layer = g->layer;
        auto* c = w->AddComponent<BoxCollider2D>();
        c->size = {0.14f, 1.66f};
        c->density = 2;
    }
    GameObject* floor = Child(g->transform(), "Floor", {0, -0.81f});
    floor->layer = g->layer;
    auto* fc = floor->AddComponent<BoxCollider2D>();
    fc->size = {0.96f, 0.14f};
    fc->density = 2;
    GameObject* inside = Child(g->transform(), "Inside", {0, 0});
    inside->layer = g->layer;
    auto* poly = inside->AddComponent<PolygonCollider2D>();
    poly->isTrigger = true;
    poly->AddPath({{-0.44f, 0.80f}, {-0.31f, -0.73f}, {0.31f, -0.73f}, {0.44f, 0.80f}});
    auto* cup = g->AddComponent<Cup>();
    cup->PolygonInsideCup = poly;
    cup->LiquidFilter.useLayerMask = true;
    cup->LiquidFilter.layerMask = LayerMask::GetMask({"Liquid"});
    // The gauge: a pale ring around the face and the arc of the water counted so far, over the water.
    GameObject* gauge = Child(g->transform(), "Gauge", {0, -0.05f});
    auto* cg = gauge->AddComponent<CupGauge>();
    cg->cup = cup;
    for (int part = 0; part < 2; ++part) {
        GameObject* ring = Child(gauge->transform(), part == 0 ? "GaugeTrack" : "GaugeFill", {0, 0});
        auto* lr = ring->AddComponent<LineRenderer>();
        lr->useWorldSpace = false;
        lr->SetWidth(0.07f);
        lr->sortingOrder = Prefabs::FaceOrder;
        if (part == 0) {
            std::vector<Vector3> pts;
            for (int i = 0; i <= CupGauge::kRingPoints; ++i) {
                float a = 2 * 3.14159265f * (float)i / CupGauge::kRingPoints;
                pts.push_back({CupGauge::kRadius * std::cos(a), CupGauge::kRadius * std::sin(a), 0});
            }
            lr->SetPositions(pts);
            lr->SetColor(Color{1, 1, 1, 0.6f});
            cg->track = lr;
        } else {
            cg->fill = lr;
        }
    }
    cg->Show(0);
}
}  // namespace

namespace Prefabs {
const std::shared_ptr<Material>& WaterMaterial() {
    // Built on the first call and shared afterwards, so changing it recolours every droplet that
    // uses it.
    static std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>();
        mat->name = "Water";
        mat->color = Color{40 / 255.0f, 190 / 255.0f, 243 / 255.0f, 1};
        return mat;
    }();
    return m;
}

Template Droplet() {
    return Template("Droplet", [](GameObject* g) {
        g->layer = Layer("Liquid");
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        // Hundreds of droplets touch walls at once: the time-of-impact pass would cost the square of them.
        rb->collisionDetectionMode = CollisionDetectionMode2D::Discrete;
        auto* c = g->AddComponent<CircleCollider2D>();
        c->radius = kDropletRadius;
        c->friction = 0.05f;
        c->density = kDropletDensity;
        auto* w = g->AddComponent<WaterDroplet>();
        w->material = WaterMaterial();
        w->radius = kDropletLook;
    });
}

Template Line() {
    return Template("Line", [](GameObject* g) {
        g->layer = Layer("Line");
        auto* lr = g->AddComponent<LineRenderer>();
        // LineCreator adds world points, so they land under the pointer only while the line's own
        // frame coincides with the world's during drawing.
        lr->useWorldSpace = false;  // points in the line's own frame, so the drawing moves with the body
        // Twice LineCreator::kHalfWidth (2 × 0.05), so the drawn band and the collider outline
        // match; change them together.
        lr->SetWidth(0.1f);
        lr->SetColor(kLineColor);
        lr->sortingOrder = LineOrder;
        // Starts without a shape: LineCreator::AddCollider adds one path per segment when the
        // stroke ends.
        auto* col = g->AddComponent<PolygonCollider2D>();
        col->density = 2;
        col->friction = 0.8f;
        auto* rb = g->AddComponent<Rigidbody2D>();
        // Kinematic keeps the line from falling while it is drawn; AddCollider makes it Dynamic
        // once it has its shape.
        rb->SetBodyType(RigidbodyType2D::Kinematic);
    });
}

Template HintLine() {
    return Template("HintLine", [](GameObject* g) {
        auto* lr = g->AddComponent<LineRenderer>();
        // Dashed so it never reads as a drawn line, with arrowheads that show which way to draw it.
        lr->SetWidth(0.13f);
        // One dash and its gap take 0.44 units, so about three of them fit between two arrowheads.
        lr->dashLength = 0.28f;
        lr->gapLength = 0.16f;
        lr->arrowSpacing = 1.4f;
        lr->arrowSize = 0.36f;
        lr->SetStartColor(Color{1.0f, 0.55f, 0.15f, 0.85f});
        lr->SetEndColor(Color{1.0f, 0.35f, 0.25f, 0.85f});
        lr->sortingOrder = HintOrder;
    });
}

Template Smoke() {
    return Template("Smoke", [](GameObject* g) {
        auto* p = g->AddComponent<ParticleSystem>();
        p->sprite = Sprite::Load("smoke");
        p->burstCount = 5;
        p->speedMin = 0.4f;
        p->speedMax = 1.0f;
        p->direction = 90;
        p->spread = 60;
        p->lifetimeMin = 0.8f;
        // Stays below Heat::kSmokeSeconds, so the puffs have faded before Heat's timer removes the
        // object.
        p->lifetimeMax = 1.4f;
        p->gravity = -0.6f;  // smoke rises
        p->startColor = Color{0.85f, 0.85f, 0.88f, 0.8f};
        // Zero alpha at the end fades a puff out instead of letting it pop away.
        p->endColor = Color{0.9f, 0.9f, 0.92f, 0};
        p->startSize = 0.25f;
        p->endSize = 0.7f;
        p->sortingOrder = EffectOrder;
    });
}

Template FullWaterEffect() {
    return Template("FullWaterEffect", [](GameObject* g) {
        auto* p = g->AddComponent<ParticleSystem>();
        p->sprite = Sprite::Load("spark");
        p->burstCount = 24;
        p->speedMin = 2;
        p->speedMax = 4.5f;
        p->direction = 90;
        p->spread = 140;
        p->lifetimeMin = 0.6f;
        p->lifetimeMax = 1.1f;
        // Positive gravity pulls the sparks back down, the opposite sign to the smoke.
        p->gravity = 6;
        p->randomColors = {{1, 0.8f, 0.16f, 1}, {0.16f, 0.75f, 0.95f, 1}, {1, 1, 1, 1}};
        p->endColor = Color{1, 1, 1, 0};
        p->startSize = 0.35f;
        p->endSize = 0.1f;
        p->sortingOrder = EffectOrder;
    });
}

Template StarBurst() {
    return Template("StarBurst", [](GameObject* g) {
        auto* p = g->AddComponent<ParticleSystem>();
        p->sprite = Sprite::Load("spark");
        p->burstCount = 18;
        p->speedMin = 2;
        p->speedMax = 4;
        // A full circle, so no direction needs to be set.
        p->spread = 360;
        p->lifetimeMin = 0.4f;
        p->lifetimeMax = 0.8f;
        p->startColor = Color{1, 0.85f, 0.3f, 1};
        p->endColor = Color{1, 1, 1, 0};
        p->startSize = 0.4f;
        p->endSize = 0.05f;
        p->sortingOrder = EffectOrder;
    });
}

Template Confetti() {
    return Template("Confetti", [](GameObject* g) {
        auto* p = g->AddComponent<ParticleSystem>();
        p->sprite = Sprite::Load("confetti");
        p->burstCount = 80;
        p->speedMin = 4;
        p->speedMax = 9;
        p->direction = 90;
        p->spread = 110;
        p->lifetimeMin = 1.6f;
        p->lifetimeMax = 2.6f;
        p->gravity = 7;
        p->randomColors = {{1, 0.35f, 0.35f, 1},
                           {1, 0.8f, 0.2f, 1},
                           {0.3f, 0.8f, 0.4f, 1},
                           {0.2f, 0.65f, 0.95f, 1},
                           {0.7f, 0.4f, 0.9f, 1}};
        // Still partly opaque at the end, and the size below stays constant, so the pieces read as
        // paper rather than as fading sparks.
        p->endColor = Color{1, 1, 1, 0.6f};
        p->startSize = 0.22f;
        p->endSize = 0.22f;
        p->startRotationSpeedMin = -360;
        p->startRotationSpeedMax = 360;
        // Above the other effects when they overlap.
        p->sortingOrder = EffectOrder + 5;
    });
}

// The position is relative to the parent, and the art is pinned at its centre. Returns the
// renderer so the caller can adjust it further.
SpriteRenderer* MakeSprite(const std::string& name, const char* art, Transform* parent, Vector3 at, float scale,
                           int order) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalScale({scale, scale, 1});
    return AddSprite(g, art, order);
}

GameObject* BuildLevelObject(const LevelObject& o, Transform* parent) {
    const LevelObjectKindInfo& kind = LevelObjectKinds::Of(o.kind);
    GameObject* g = GameObject::Create(kind.name, parent);
    g->transform()->SetPosition({o.pos.x, o.pos.y, 0});
    g->transform()->SetRotation(o.rotation);
    kind.build(g, o);
    return g;
}
}  // namespace Prefabs

namespace {
void BuildCupObject(GameObject* g, const LevelObject& o) {
    g->name = "Cup";
    BuildCup(g, o.scale);
}

void BuildPump(GameObject* g, const LevelObject& o) {
    g->name = "Pump";
    // The picture's outlet is its bottom centre: droplets appear at the pump's own position.
    AddSprite(g, "pump", Prefabs::PumpOrder, {0.5f, 2.0f / 140});
    g->transform()->SetLocalScale({Prefabs::kPumpScale, Prefabs::kPumpScale, 1});
    auto* p = g->AddComponent<Pump>();
    p->AmountOfWater = o.amountOfWater;
    p->Strength = o.strength;
    p->Droplet = Prefabs::Droplet();
}

void BuildWallObject(GameObject* g, const LevelObject& o) {
    g->name = "Wall";
    BuildWall(g, o.size, kWallColor, Prefabs::WallOrder);
}

void BuildPolygon(GameObject* g, const LevelObject& o) {
    g->name = "Polygon";
    // The outline is in world units: the object itself stays at the origin, unturned.
    g->transform()->SetPosition({0, 0, 0});
    g->transform()->SetRotation(0);
    g->AddComponent<PolygonCollider2D>()->AddPath(o.points);
    auto* lr = g->AddComponent<LineRenderer>();
    std::vector<Vector3> pts;
    for (auto& p : o.points) pts.push_back({p.x, p.y, 0});
    // Repeats the first point to close the drawn outline, so a triangle gets four positions.
    // front() needs a non-empty list; LevelFormat::Parse guarantees at least three points, and
    // other callers must do the same.
    pts.push_back(pts.front());
    lr->SetPositions(pts);
    lr->SetWidth(0.08f);
    lr->SetColor(kWallColor);
    lr->sortingOrder = Prefabs::WallOrder;
}

void BuildPeg(GameObject* g, const LevelObject& o) {
    g->name = "Peg";
    auto* s = AddSprite(g, "peg", Prefabs::WallOrder);
    // The fallback width keeps the division below valid when the picture did not load.
    float d = s->sprite ? s->sprite->boundsSize().x : 0.64f;
    // Scales the picture to the wanted diameter. The collider radius is in the unscaled frame and
    // shrinks with it: with d = 0.64 and a radius of 0.25 the scale is 0.78125, and 0.32 × 0.78125
    // gives 0.25 again.
    g->transform()->SetLocalScale({2 * o.radius / d, 2 * o.radius / d, 1});
    g->AddComponent<CircleCollider2D>()->radius = d / 2;
}

void BuildHeat(GameObject* g, const LevelObject& o) {
    g->name = "Heat";
    auto* s = AddSprite(g, "heat", Prefabs::WallOrder);
    Vector2 b = s->sprite ? s->sprite->boundsSize() : Vector2{2.56f, 0.48f};
    g->transform()->SetLocalScale({o.size.x / b.x, o.size.y / b.y, 1});
    g->AddComponent<BoxCollider2D>()->size = b;
    g->AddComponent<Heat>()->Smoke = Prefabs::Smoke();
    // Heat rising above the plate, a fixed height whatever the plate's, so a hot plate never reads as a wall. It
    // is only a picture: the plate's collider is its own picture.
    GameObject* waves = Child(g->transform(), "HeatWaves", {0, 0});
    auto* w = AddSprite(waves, "heat_waves", Prefabs::WallOrder, {0.5f, 0.0f});
    const float sy = g->transform()->localScale().y, wavesHigh = 0.42f;
    const float artHigh = w->sprite ? w->sprite->boundsSize().y : 0.64f;
    waves->transform()->SetLocalPosition({0, b.y / 2, 0});
    waves->transform()->SetLocalScale({1, sy > 0 ? wavesHigh / (artHigh * sy) : 1, 1});
}

void BuildObstacle(GameObject* g, const LevelObject& o) {
    g->name = "Obstacle";
    g->layer = Layer("Obstacle");
    auto* s = AddSprite(g, "obstacle", Prefabs::WallOrder);
    Vector2 b = s->sprite ? s->sprite->boundsSize() : Vector2{1.28f, 1.28f};
    // Sized like the heat plate: scale on the object, unscaled picture bounds on the collider.
    g->transform()->SetLocalScale({o.size.x / b.x, o.size.y / b.y, 1});
    g->AddComponent<BoxCollider2D>()->size = b;
    auto* rb = g->AddComponent<Rigidbody2D>();
    // Kinematic, so neither gravity nor the weight of water and lines moves it.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    g->AddComponent<DynamicObstacle>();
}

// In the enum's order.
constexpr LevelObjectKindInfo kKinds[] = {
    {LevelObjectKind::Cup, "cup", kScaleField, {}, BuildCupObject},
    {LevelObjectKind::Pump, "pump", kWaterField | kStrengthField, {}, BuildPump},
    {LevelObjectKind::Wall, "wall", kSizeField, {2.4f, 0.3f}, BuildWallObject},
    {LevelObjectKind::Polygon, "polygon", kPointsField, {1.6f, 1.2f}, BuildPolygon},
    {LevelObjectKind::Peg, "peg", kRadiusField, {}, BuildPeg},
    {LevelObjectKind::Heat, "heat", kSizeField, {2.4f, 0.3f}, BuildHeat},
    {LevelObjectKind::Obstacle, "obstacle", kSizeField, {1.0f, 1.0f}, BuildObstacle},
};
// Evaluated at compile time, because Of uses the enum value as an index. Swapping the wall and
// polygon entries, for example, would put value 3 at index 2 and stop the build.
constexpr bool InEnumOrder() {
    for (size_t i = 0; i < std::size(kKinds); ++i)
        if ((size_t)kKinds[i].kind != i) return false;
    return true;
}
static_assert(InEnumOrder(), "one descriptor per kind, in the enum's order");
}  // namespace

namespace LevelObjectKinds {
std::span<const LevelObjectKindInfo> All() { return kKinds; }

// A direct index without a range check: kind must be one of the enumerators.
const LevelObjectKindInfo& Of(LevelObjectKind kind) { return kKinds[(size_t)kind]; }

// The match is exact and case-sensitive: "cup" is found, "Cup" is not. The pointer leads into the
// constant table, so it stays valid for the whole run and must not be freed.
const LevelObjectKindInfo* Find(const std::string& name) {
    for (const LevelObjectKindInfo& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}
}  // namespace LevelObjectKinds
