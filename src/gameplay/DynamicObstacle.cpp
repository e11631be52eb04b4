#include "gameplay/DynamicObstacle.h"

#include "gameplay/GameManager.h"
#include "platform/physics/Rigidbody2D.h"

void DynamicObstacle::Update() {
    if (GameManager::GameStatus != GameStatus::PLAYING) return;
    if (auto* rb = GetComponent<Rigidbody2D>(); rb && rb->bodyType() != RigidbodyType2D::Dynamic)
        rb->SetBodyType(RigidbodyType2D::Dynamic);
}
