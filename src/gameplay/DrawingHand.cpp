#include "gameplay/DrawingHand.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Prefabs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kRound = DrawingHand::kPressSeconds + DrawingHand::kDrawSeconds + DrawingHand::kLiftSeconds +
                         DrawingHand::kFadeSeconds + 0.4f;  // and a rest before the next one
constexpr float kHandScale = 1.0f;

// The point s of the way along a polyline (0..1 of its length), and the points up to it.
Vector3 Along(const std::vector<Vector3>& path, float s, std::vector<Vector3>* upTo) {
    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vector3::Distance(path[i - 1], path[i]);
    float want = std::clamp(s, 0.0f, 1.0f) * total;
    if (upTo) upTo->assign(1, path.front());
    for (size_t i = 1; i < path.size(); ++i) {
        float d = Vector3::Distance(path[i - 1], path[i]);
        if (want <= d && d > 0) {
            Vector3 p = path[i - 1] + (path[i] - path[i - 1]) * (want / d);
            if (upTo) upTo->push_back(p);
            return p;
        }
        want -= d;
        if (upTo) upTo->push_back(path[i]);
    }
    return path.back();
}
}  // namespace

DrawingHand* DrawingHand::Make(Transform* parent, std::vector<Vector3> path) {
    GameObject* root = GameObject::Create("DrawingHand", parent);
    auto* dh = root->AddComponent<DrawingHand>();
    dh->path = std::move(path);
    GameObject* s = GameObject::Create("GestureStroke", root->transform());
    auto* lr = s->AddComponent<LineRenderer>();
    lr->SetWidth(0.1f);
    lr->dashLength = 0.2f;
    lr->gapLength = 0.12f;
    lr->SetColor(Color{0.14f, 0.2f, 0.29f, 0.45f});
    lr->sortingOrder = Prefabs::HintOrder;
    dh->stroke = lr;
    GameObject* h = GameObject::Create("Hand", root->transform());
    h->transform()->SetLocalScale({kHandScale, kHandScale, 1});
    auto* sr = h->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Load("hand", {38.0f / 120, 1 - 6.0f / 170});  // the fingertip
    sr->sortingOrder = Prefabs::PencilOrder - 1;
    dh->hand = sr;
    dh->Pose(0);
    return dh;
}

void DrawingHand::Update() {
    // The first press on the level is the player's own: the teacher steps aside for good.
    if (Input::GetMouseButtonDown(0)) {
        Destroy(gameObject());
        return;
    }
    _t = std::fmod(_t + Time::deltaTime(), kRound);
    Pose(_t);
}

void DrawingHand::Pose(float t) {
    if (path.size() < 2 || !hand || !stroke) return;
    const float drawFrom = kPressSeconds, drawTo = drawFrom + kDrawSeconds, lifted = drawTo + kLiftSeconds;
    const float share = std::clamp((t - drawFrom) / kDrawSeconds, 0.0f, 1.0f);
    std::vector<Vector3> drawn;
    Vector3 at = Along(path, share * share * (3 - 2 * share), &drawn);  // eased in and out, as a hand draws
    // Pressing sinks the hand a little; lifting raises it back and it fades with the stroke.
    float press = t < drawFrom ? t / drawFrom : t < drawTo ? 1 : std::max(0.0f, 1 - (t - drawTo) / kLiftSeconds);
    float alpha = t < lifted ? std::min(1.0f, t / 0.15f) : std::max(0.0f, 1 - (t - lifted) / kFadeSeconds);
    hand->transform()->SetPosition({at.x, at.y - 0.08f * press, 0});
    float scale = kHandScale * (1 - 0.1f * press);
    hand->transform()->SetLocalScale({scale, scale, 1});
    hand->SetColor(Color{1, 1, 1, alpha});
    stroke->SetPositions(share > 0 ? drawn : std::vector<Vector3>{});
    Color c = stroke->color();
    c.a = 0.45f * alpha;
    stroke->SetColor(c);
}
