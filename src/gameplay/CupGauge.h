#pragma once
/// A ring around a cup's face that fills with the water counted in the cup, toward the droplets that make it full,
/// so a player sees which cup still needs water. Once the cup has been full the ring stays whole.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Cup;
class LineRenderer;

class CupGauge : public Component {
public:
    Ref<Cup> cup;
    /// The pale full ring behind, and the arc that grows clockwise from the top.
    Ref<LineRenderer> track, fill;
    /// The arc's colour while the cup fills (the cup's own ink) and once it is full.
    static constexpr Color kFilling{0.14f, 0.2f, 0.29f, 0.9f}, kFull{1.0f, 0.74f, 0.16f, 1};
    /// Radius of the ring in the cup's own units.
    static constexpr float kRadius = 0.36f;
    /// Points of the whole ring; an arc gets its share.
    static constexpr int kRingPoints = 60;

    /// How full a cup holding `droplets` is toward full, 0..1.
    static float Value(int droplets);
    /// The value the ring shows now.
    float value() const { return _value; }

    void LateUpdate() override;
    /// Draws the arc for a value (also the ring's first look).
    void Show(float value);

private:
    float _value = -1;
};
