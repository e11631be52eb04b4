#include "editor/EditorMarks.h"

#include <algorithm>
#include <map>

#include "gameplay/Prefabs.h"
#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "ui/UiFactory.h"

namespace {
constexpr Color kSelect{1.0f, 0.55f, 0.15f, 1}, kHandle{1.0f, 0.45f, 0.1f, 1}, kFinding{0.9f, 0.15f, 0.15f, 0.9f};
constexpr int kMarkOrder = Prefabs::EffectOrder + 20;
// Canvas units per world unit: the canvas is scaled so the play area's 10.8 world units span its 1080.
constexpr float kCanvasPerWorld = 100;
constexpr float kLabelWidth = 520, kLabelHeight = 44, kPlateMargin = 10;
// World units between the top of the turn handle's dot and the foot of a finding's plate.
constexpr float kDotClearance = 0.05f;
constexpr Color kPlate{0.99f, 0.97f, 0.92f, 0.92f};
}  // namespace

Vector2 EditorMarks::TurnHandle(const ShapeFrame& f) {
    return f.ToWorld({f.centre.x, f.centre.y + f.half.y + kTurnReach});
}

Vector2 EditorMarks::SizeHandle(const ShapeFrame& f) {
    return f.ToWorld({f.centre.x + f.half.x, f.centre.y + f.half.y});
}

LineRenderer* EditorMarks::Line(const char* name, Color c, float width, int order) {
    GameObject* g = GameObject::Create(name, transform());
    auto* lr = g->AddComponent<LineRenderer>();
    lr->SetColor(c);
    lr->SetWidth(width);
    lr->numCapVertices = 10;
    lr->sortingOrder = order;
    g->SetActive(false);
    return lr;
}

void EditorMarks::Awake() {
    _box = Line("SelectionBox", kSelect, 0.05f, kMarkOrder);
    _box->dashLength = 0.18f;
    _box->gapLength = 0.1f;
    _stem = Line("TurnStem", kSelect, 0.04f, kMarkOrder);
    _turn = Line("TurnHandle", kHandle, 2 * kHandleRadius, kMarkOrder + 1);
    _size = Line("SizeHandle", kHandle, 2 * kHandleRadius, kMarkOrder + 1);
}

void EditorMarks::Outline(LineRenderer* lr, const ShapeFrame& f, float grow) {
    Vector2 h{f.half.x + grow, f.half.y + grow};
    std::vector<Vector3> pts;
    for (Vector2 k : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}}) {
        Vector2 w = f.ToWorld({f.centre.x + k.x * h.x, f.centre.y + k.y * h.y});
        pts.push_back({w.x, w.y, 0});
    }
    lr->SetPositions(pts);
}

void EditorMarks::ShowSelection(const ShapeFrame* f, bool sizes) {
    for (LineRenderer* lr : {_box.get(), _stem.get(), _turn.get(), _size.get()})
        if (lr) lr->gameObject()->SetActive(f != nullptr);
    if (!f || !_box) return;
    Outline(_box.get(), *f, 0.08f);
    Vector2 top = f->ToWorld({f->centre.x, f->centre.y + f->half.y + 0.08f}), turn = TurnHandle(*f);
    _stem->SetPositions({{top.x, top.y, 0}, {turn.x, turn.y, 0}});
    // A dot is a line too short to see, drawn with its round ends.
    _turn->SetPositions({{turn.x, turn.y, 0}, {turn.x + 0.001f, turn.y, 0}});
    Vector2 s = SizeHandle(*f);
    _size->SetPositions({{s.x, s.y, 0}, {s.x + 0.001f, s.y, 0}});
    _size->gameObject()->SetActive(sizes);
}

void EditorMarks::ShowFindings(const std::vector<LintFinding>& findings, const std::vector<ShapeFrame>& frames) {
    if (_findingsRoot) Destroy(_findingsRoot.get());
    _findingsRoot = GameObject::Create("Findings", transform());
    if (labels)
        for (Transform* c : labels->transform()->children()) Destroy(c->gameObject());
    // One box and one line of words per object, its findings joined.
    std::map<int, std::string> words;
    std::string level;
    for (const LintFinding& f : findings) {
        if (f.object < 0 || f.object >= (int)frames.size()) {
            level += (level.empty() ? "" : " · ") + f.Words();
            continue;
        }
        std::string& w = words[f.object];
        std::string add = f.Words();
        if (w.find(add) == std::string::npos) w += (w.empty() ? "" : ", ") + add;
        if (f.other >= 0 && f.other < (int)frames.size() && !words.count(f.other)) words[f.other];
    }
    for (auto& [i, text] : words) {
        const ShapeFrame& f = frames[(size_t)i];
        GameObject* g = GameObject::Create("FindingBox", _findingsRoot->transform());
        auto* lr = g->AddComponent<LineRenderer>();
        lr->SetColor(kFinding);
        lr->SetWidth(0.06f);
        lr->sortingOrder = kMarkOrder - 1;
        Outline(lr, f, 0.04f);
        if (text.empty() || !labels) continue;
        // The words above the object's box on a plate of paper the grid does not show through (its lines ran between
        // the words like dots), kept on the screen.
        UIImage* plate = UiFactory::MakeImage(labels->transform(), "Finding", "", UiFactory::Center, {0, 0},
                                              {kLabelWidth, kLabelHeight}, kPlate);
        plate->raycastTarget = false;
        Text* t = UiFactory::MakeText(plate->transform(), "Words", text, 32, kFinding, UiFactory::Center, {0, 0},
                                      {kLabelWidth, kLabelHeight});
        t->outlineColor = Color::white();
        t->outlineWidth = 5;
        t->raycastTarget = false;
        t->supportRichText = false;
        const Vector2 words = t->PreferredSize();
        const Vector2 size{std::min(kLabelWidth, words.x) + 2 * kPlateMargin,
                           std::max(kLabelHeight, words.y) + kPlateMargin};
        RectTransform* pr = RectTransform::Of(plate->gameObject());
        pr->sizeDelta = size;
        RectTransform::Of(t->gameObject())->sizeDelta = {kLabelWidth, size.y};
        Vector2 top = f.ToWorld({f.centre.x, f.centre.y + f.half.y});
        float x = std::clamp(top.x * kCanvasPerWorld, -540 + size.x / 2, 540 - size.x / 2);
        // Its foot above the turn handle's dot, which the plate would hide on a selected object.
        float y = std::min((top.y + kTurnReach + kHandleRadius + kDotClearance) * kCanvasPerWorld + size.y / 2,
                           LevelLint::kTop * kCanvasPerWorld - size.y / 2);
        pr->SetAnchoredPosition({x, y});
    }
    if (levelText) levelText->text = level;
}
