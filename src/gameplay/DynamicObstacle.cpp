/*
 * Switches a body that isn't dynamic to dynamic physics while the shared game status is PLAYING,
 * checked each frame.
 */
#include "gameplay/DynamicObstacle.h"

#include "platform/physics/Rigidbody2D.h"
#include "state/PlayState.h"

void DynamicObstacle::Update() { FollowPlay(GetComponent<Rigidbody2D>()); }

void DynamicObstacle::FollowPlay(Rigidbody2D* rb) {
    if (PlayState::gameStatus != GameStatus::PLAYING) return;
    if (rb && rb->bodyType() != RigidbodyType2D::Dynamic) rb->SetBodyType(RigidbodyType2D::Dynamic);
}
