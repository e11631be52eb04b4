#pragma once
/// A heat plate: water that touches it turns to smoke.
#include "platform/core/Component.h"
#include "platform/core/Template.h"

class Heat : public Component {
public:
    Template Smoke;
    /// Seconds a smoke effect lives.
    static constexpr float kSmokeSeconds = 3.0f;
    void OnCollisionEnter2D(Collision2D& collision) override;
};
