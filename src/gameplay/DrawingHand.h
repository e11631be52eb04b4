#pragma once
/// The first level's teacher: a hand that presses, draws a faint stroke across an empty part of the level (a
/// gesture, not the solution), lifts and starts again, until the player's first press takes it away.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class LineRenderer;
class SpriteRenderer;

class DrawingHand : public Component {
public:
    Ref<SpriteRenderer> hand;
    Ref<LineRenderer> stroke;
    /// The gesture, world points.
    std::vector<Vector3> path;
    /// Seconds of one round: pressing, drawing, lifting, fading.
    static constexpr float kPressSeconds = 0.35f, kDrawSeconds = 1.3f, kLiftSeconds = 0.45f, kFadeSeconds = 0.5f;

    /// Builds the hand and its stroke under parent for a gesture along path.
    static DrawingHand* Make(Transform* parent, std::vector<Vector3> path);
    void Update() override;
    /// Where the round stands after `seconds` of it: the hand's point and alpha, the share of the stroke drawn.
    void Pose(float seconds);

private:
    float _t = 0;
};
