#pragma once
/// An obstacle that holds still until play starts, then obeys physics.
#include "platform/core/Component.h"

class Rigidbody2D;

class DynamicObstacle : public Component {
public:
    void Update() override;
    /// Kinematic until play starts, dynamic from then on: the rule of obstacles and cups alike.
    static void FollowPlay(Rigidbody2D* rb);
};
