#pragma once
/// An obstacle that holds still until play starts, then obeys physics.
#include "platform/core/Component.h"

class DynamicObstacle : public Component {
public:
    void Update() override;
};
