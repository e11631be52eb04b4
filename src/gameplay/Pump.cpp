#include "gameplay/Pump.h"

#include <cmath>

#include "gameplay/GameManager.h"
#include "gameplay/Prefabs.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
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
        Vector3 at{p.x + Random::Range(-kScatter, kScatter), p.y + Random::Range(-kScatter, kScatter), 0};
        GameObject* d = Instantiate(Droplet, at, 0, transform());
        float theta = transform()->rotation() * Mathf::Deg2Rad;
        if (auto* rb = d->GetComponent<Rigidbody2D>())
            rb->AddForce({kPush * Strength * std::sin(theta), -kPush * Strength * std::cos(theta)});
        co_await WaitForSeconds(kInterval);
    }
    if (GameObject* g = GameObject::FindWithTag("GameController"))
        if (auto* m = g->GetComponent<GameManager>()) m->StartCountDown();
}

float Pump::LaunchSpeed(float strength) {
    // A droplet is the pump's child and shares its scale.
    const float radius = Prefabs::kDropletRadius * Prefabs::kPumpScale;
    const float mass = 3.14159265f * radius * radius * Prefabs::kDropletDensity;
    return kPush * strength * Time::fixedDeltaTime / mass;
}

float Pump::Rise(float rotation, float strength) {
    float up = -std::cos(rotation * Mathf::Deg2Rad) * LaunchSpeed(strength);
    float g = std::fabs(Physics2D::gravity().y);
    return up > 0 && g > 0 ? up * up / (2 * g) : 0;
}
