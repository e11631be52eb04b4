/*
 * Update polls the game state and starts the release coroutine, which spawns each droplet as a
 * child of the pump. That parenting is the link between the two: a non-zero child count keeps
 * Update from starting a second release.
 */
#include "gameplay/Pump.h"

#include <cmath>

#include "gameplay/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

void Pump::Update() {
    // A pump releases only while it holds no droplet of an earlier release; one without water never does.
    if (transform()->childCount() == 0 && GameManager::GameStatus == GameStatus::PLAYING && AmountOfWater > 0)
        StartRoutine(xaNuocTuTu());
    // Parked droplets are not destroyed, so the child count tested above does not fall back to
    // zero because of them.
    for (auto* c : transform()->children())
        if (c->position().y < kParkBelowY)
            if (auto* rb = c->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->simulated) rb->simulated = false;
}

Routine Pump::xaNuocTuTu() {
    GameManager* gm = nullptr;
    if (GameObject* g = GameObject::FindWithTag("GameController")) gm = g->GetComponent<GameManager>();
    if (gm) gm->waterFall();
    for (int i = 0; i < AmountOfWater; ++i) {
        Vector3 p = transform()->position();
        Vector3 at{p.x + Random::Range(-0.1f, 0.1f), p.y + Random::Range(-0.1f, 0.1f), 0};
        GameObject* d = Instantiate(Droplet, at, 0, transform());
        // The push follows the pump's own downward direction: 0 degrees gives (0, -1.2) and 90
        // degrees gives (1.2, 0).
        float theta = transform()->rotation() * Mathf::Deg2Rad;
        if (auto* rb = d->GetComponent<Rigidbody2D>())
            rb->AddForce({kPush * std::sin(theta), -kPush * std::cos(theta)});
        co_await WaitForSeconds(kInterval);
    }
    if (GameObject* g = GameObject::FindWithTag("GameController"))
        if (auto* m = g->GetComponent<GameManager>()) m->StartCountDown();
}
