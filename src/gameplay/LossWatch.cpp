#include "gameplay/LossWatch.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "gameplay/Pump.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/PlayState.h"

LossWatch::LossWatch(GameManager* gm) {
    if (!gm) return;
    _gm = gm;
    for (Pump* p : gm->GetComponentsInChildren<Pump>()) _pumps.push_back(p);
    for (Cup* c : gm->GetComponentsInChildren<Cup>()) _cups.push_back(c);
    _releaseStart.assign(_pumps.size(), -1);
    _hadChildren.assign(_pumps.size(), false);
}

int LossWatch::Water() const {
    int w = 0;
    for (auto& c : _cups)
        if (Cup* cup = c.get()) w += cup->face() == 2 ? Cup::kFullCount : std::min(cup->lastCount(), Cup::kFullCount);
    return w;
}

std::string LossWatch::Lost(double now, float stall) {
    if (!_gm || PlayState::gameStatus != GameStatus::PLAYING) return "";
    int needed = 0;
    for (auto& c : _cups)
        if (Cup* cup = c.get(); cup && cup->face() != 2) needed += Cup::kFullCount;
    if (needed == 0) return "";
    int live = 0, pending = 0;
    for (size_t i = 0; i < _pumps.size(); ++i) {
        Pump* p = _pumps[i].get();
        if (!p) continue;
        int children = p->transform()->childCount();
        // A pump releases its water over a known time, and again whenever all its droplets are gone.
        if (_releaseStart[i] < 0 || (children == 0 && _hadChildren[i])) _releaseStart[i] = now;
        _hadChildren[i] = children > 0;
        bool releasing = now < _releaseStart[i] + p->AmountOfWater * Pump::kInterval * 1.5 + 0.2;
        if (releasing) pending += std::max(0, p->AmountOfWater - children);
        for (Transform* c : p->transform()->children())
            if (auto* rb = c->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->simulated) ++live;
    }
    if (live + pending < needed) return "too little water is left";
    if (stall > 0) {
        int w = Water();
        if (w > _bestWater || pending > 0) {
            _bestWater = std::max(_bestWater, w);
            _lastGain = now;
        }
        if (now - _lastGain >= stall) return "the cups stopped filling";
    }
    // Every tenth frame: once nothing has moved for half a second, nothing will.
    if (pending == 0 && Time::frameCount() % 10 == 0) {
        _still = AllAtRest() ? _still + 1 : 0;
        if (_still >= 3) return "the water came to rest";
    }
    return "";
}

bool LossWatch::AllAtRest() const {
    auto slow = [](Rigidbody2D* rb) {
        return !rb->simulated || rb->IsSleeping() ||
               (rb->velocity().magnitude() < 0.05f && std::fabs(rb->angularVelocity()) < 3);
    };
    for (Rigidbody2D* rb : _gm->GetComponentsInChildren<Rigidbody2D>())
        if (!slow(rb)) return false;
    if (_gm->lineCreator)
        for (Rigidbody2D* rb : _gm->lineCreator->GetComponentsInChildren<Rigidbody2D>())
            if (!slow(rb)) return false;
    return true;
}
