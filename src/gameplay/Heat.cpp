#include "gameplay/Heat.h"

#include "gameplay/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Collision2D.h"

void Heat::OnCollisionEnter2D(Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (!other || other->layer != LayerMask::NameToLayer("Liquid")) return;
    GameObject* smoke = Instantiate(Smoke, other->transform()->position(), 0);
    Destroy(smoke, kSmokeSeconds);
    Destroy(other);
    if (GameManager::HasInstance()) ++GameManager::Instance()->steamed;
}
