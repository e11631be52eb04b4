#include "editor/EditorPalette.h"

#include <algorithm>
#include <cctype>

#include "editor/EditorShape.h"
#include "gameplay/Prefabs.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "ui/UiFactory.h"

namespace {
constexpr float kLeft = -LevelLint::kRight, kRight = LevelLint::kRight;
using UiFactory::kInk;
constexpr Color kBand{1, 1, 1, 0.75f}, kEdge{0.14f, 0.2f, 0.29f, 0.35f};
// Behind every level object, in front of the background.
constexpr int kBandOrder = Prefabs::BackgroundOrder + 10;

float CellWidth() { return (kRight - kLeft) / (float)std::max<size_t>(1, LevelObjectKinds::All().size()); }

void Bar(Transform* parent, const char* name, Vector2 a, Vector2 b, float width, Color c, int order) {
    GameObject* g = GameObject::Create(name, parent);
    auto* lr = g->AddComponent<LineRenderer>();
    lr->SetPositions({{a.x, a.y, 0}, {b.x, b.y, 0}});
    lr->SetWidth(width);
    lr->numCapVertices = 0;
    lr->SetColor(c);
    lr->sortingOrder = order;
}

// A picture of the kind: one built by its own builder, sized down by the editor's own handles' rule until it fits the
// cell and moved so its box is centred there, then everything but its look switched off.
void Picture(const LevelObjectKindInfo& kind, Transform* parent, Vector2 centre, Vector2 room) {
    GameObject* cell = GameObject::Create(std::string("Cell ") + kind.name, parent);
    LevelObject o = EditorShape::Sample(kind, centre);
    for (int pass = 0; pass < 2; ++pass) {
        GameObject* trial = Prefabs::BuildLevelObject(o, cell->transform());
        ShapeFrame f = EditorShape::FrameOf(trial);
        DestroyImmediate(trial);
        float s = std::min({1.0f, room.x / std::max(0.01f, 2 * f.half.x), room.y / std::max(0.01f, 2 * f.half.y)});
        Vector2 mid = f.ToWorld(f.centre), a = EditorShape::Anchor(o);
        if (pass == 0 && s < 1) {
            o = EditorShape::Resized(o, {s, s}, false);
            continue;
        }
        o = EditorShape::MovedTo(o, {a.x + centre.x - mid.x, a.y + centre.y - mid.y});
        break;
    }
    GameObject* g = Prefabs::BuildLevelObject(o, cell->transform());
    for (Component* c : g->GetComponentsInChildren<Component>(true))
        if (!dynamic_cast<Renderer*>(c)) c->SetEnabled(false);
}

std::string Label(const char* name) {
    std::string s = name;
    if (!s.empty()) s[0] = (char)std::toupper((unsigned char)s[0]);
    return s;
}
}  // namespace

namespace EditorPalette {
void Build(Transform* parent, Transform* labels) {
    GameObject* root = GameObject::Create("Palette", parent);
    float mid = (kBottom + kTop) / 2, w = CellWidth();
    Bar(root->transform(), "Band", {kLeft, mid}, {kRight, mid}, kTop - kBottom, kBand, kBandOrder);
    auto kinds = LevelObjectKinds::All();
    for (size_t i = 0; i < kinds.size(); ++i) {
        Vector2 c = CellCentre(i);
        if (i > 0)
            Bar(root->transform(), "Edge", {kLeft + i * w, kBottom + 0.1f}, {kLeft + i * w, kTop - 0.1f}, 0.02f, kEdge,
                kBandOrder + 1);
        Picture(kinds[i], root->transform(), c, {w - 0.3f, kTop - kBottom - kLabelHeight - 0.2f});
        // Named "Palette" and the kind ("PaletteCup"): a road presses the cell by it.
        Text* t = UiFactory::MakeText(labels, "Palette" + Label(kinds[i].name), Label(kinds[i].name), 26, kInk,
                                      UiFactory::Center, {c.x * 100, (kBottom + kLabelHeight / 2 + 0.02f) * 100},
                                      {w * 100, kLabelHeight * 100});
        t->raycastTarget = false;
    }
}

Vector2 CellCentre(size_t i) {
    float w = CellWidth();
    return {kLeft + (i + 0.5f) * w, (kBottom + kLabelHeight + kTop) / 2};
}

const LevelObjectKindInfo* KindAt(Vector2 p) {
    if (p.y < kBottom || p.y > kTop || p.x < kLeft || p.x > kRight) return nullptr;
    auto kinds = LevelObjectKinds::All();
    size_t i = std::min(kinds.size() - 1, (size_t)((p.x - kLeft) / CellWidth()));
    return &kinds[i];
}
}  // namespace EditorPalette
