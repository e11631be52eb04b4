#include "authoring/LevelProbe.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "authoring/AuthoringPaths.h"
#include "authoring/AuthoringTools.h"
#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Pump.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"

LevelProbe::LevelProbe(int level, unsigned seed) {
    static int counter = 0;
    _dataDir =
        (AuthoringPaths::ScratchDir() / ("brimly-probe-" + std::to_string(getpid()) + "-" + std::to_string(++counter)))
            .string();
    if (!Boot::Init(AuthoringTools::LevelRun(level, _dataDir, seed))) return;
    Boot::RunFrame();
    GameManager* gm = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (!gm || gm->builtLevel() != level) return;
    // The level root is the GameManager's child built from the level template.
    for (Transform* c : gm->transform()->children())
        if (c->gameObject()->name.rfind("Level", 0) == 0)
            for (Transform* obj : c->children()) _objects.push_back(obj->gameObject());
    for (GameObject* g : _objects) {
        Vector3 pos = g->transform()->position();
        if (auto* p = g->GetComponent<Pump>())
            _pumps.push_back({{pos.x, pos.y}, g->transform()->rotation(), p->AmountOfWater, p->Strength});
        if (auto* cup = g->GetComponent<Cup>()) {
            if (cup->PolygonInsideCup) {
                Rect b = cup->PolygonInsideCup->bounds();
                _cupMouths.push_back({b.x + b.width / 2, b.y + b.height});
            } else {
                _cupMouths.push_back({pos.x, pos.y});
            }
        }
    }
    _ok = true;
}

// Runs after a failed start too, since the constructor returns normally then.
LevelProbe::~LevelProbe() {
    Boot::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

std::vector<Vector2> LevelProbe::Stream(const PumpInfo& pump) const {
    std::vector<Vector2> path{pump.pos};
    const float theta = pump.rotation * Mathf::Deg2Rad;
    if (std::fabs(std::sin(theta)) < 1e-4f && std::cos(theta) > 0) {
        RaycastHit2D hit = Physics2D::Raycast({pump.pos.x, pump.pos.y - 0.1f}, {0, -1}, 30);
        path.push_back(hit ? hit.point : Vector2{pump.pos.x, kBottom});
        return path;
    }
    // The droplet's flight, a step of the physics at a time (drag-free, as droplets fly).
    const float speed = Pump::LaunchSpeed(pump.strength), dt = 1.0f / 60;
    const Vector2 g = Physics2D::gravity();
    Vector2 at = pump.pos, v{speed * std::sin(theta), -speed * std::cos(theta)};
    for (int step = 0; step < 600; ++step) {
        v = v + g * dt;
        Vector2 next = at + v * dt;
        float len = Vector2::Distance(at, next);
        // The outlet's first tenth is the pump's own: droplets appear within it.
        if (len > 0 && Vector2::Distance(pump.pos, next) > 0.1f) {
            RaycastHit2D hit = Physics2D::Raycast(at, (next - at) * (1 / len), len, ~LayerMask::GetMask({"Liquid"}),
                                                  QueryTriggerInteraction::Ignore);
            if (hit) {
                path.push_back(hit.point);
                return path;
            }
        }
        at = next;
        path.push_back(at);
        if (at.y < kBottom || at.x < kLeft - 1 || at.x > kRight + 1) break;
    }
    return path;
}

bool LevelProbe::IsFree(Vector2 p) const {
    if (p.x < kLeft || p.x > kRight || p.y < kBottom || p.y > kTop) return false;
    // Takes in all layers and triggers too, so a point inside a trigger is not free.
    return !Physics2D::OverlapPoint(p, ~0, QueryTriggerInteraction::Collide);
}

bool LevelProbe::Blocked(Vector2 a, Vector2 b) const {
    float d = Vector2::Distance(a, b);
    // A stroke without length counts as not blocked.
    if (d <= 0) return false;
    return !LineCreator::StrokeIsFree(a, b);
}
