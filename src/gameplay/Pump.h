#pragma once
/// A pump: once play starts it releases its water as a stream of droplets, then starts the count-down.
#include "platform/core/Component.h"
#include "platform/core/Template.h"

class Pump : public Component {
public:
    Template Droplet;
    int AmountOfWater = 60;

    void Update() override;
    Routine xaNuocTuTu();
    /// Push of each droplet, newtons over one physics step.
    static constexpr float kPush = 1.2f;
    /// Seconds between droplets.
    static constexpr float kInterval = 0.02f;
    /// Droplets that fell this far below the view stop simulating: they stay the pump's children but cost nothing.
    static constexpr float kParkBelowY = -14.0f;
};
