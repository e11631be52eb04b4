#pragma once
/// A pump: once play starts it releases its water as a stream of droplets, then starts the count-down.
#include "platform/core/Component.h"
#include "platform/core/Template.h"

class Pump : public Component {
public:
    Template Droplet;
    int AmountOfWater = 60;
    /// The push on each droplet as a multiple of kPush: 1 is the usual stream, 4 to 6 a jet across a room.
    float Strength = 1;

    void Update() override;
    Routine xaNuocTuTu();
    /// Push of each droplet, newtons over one physics step.
    static constexpr float kPush = 1.2f;
    /// Speed a droplet leaves a pump of this strength with, world units a second: the push acts for one physics step.
    static float LaunchSpeed(float strength);
    /// How far above its outlet the water of a pump turned rotation degrees climbs in free flight, world units: 0 for
    /// one that points down or sideways.
    static float Rise(float rotation, float strength);
    /// How far from the outlet a droplet may appear, each way along x and y, world units.
    static constexpr float kScatter = 0.1f;
    /// Seconds between droplets.
    static constexpr float kInterval = 0.02f;
    /// Droplets that fell this far below the view (its bottom is at -9.6) stop simulating: they stay the pump's
    /// children but cost nothing. Fallen lines stop below the same height.
    static constexpr float kParkBelowY = -14.0f;
};
