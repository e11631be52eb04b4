#pragma once
/// Keeps the play area 10.8 world units wide and at least 19.2 tall on any screen shape.
#include "platform/core/Component.h"

class ViewFitter : public Component {
public:
    static constexpr float kMinHalfWidth = 5.4f, kMinHalfHeight = 9.6f;
    /// The highest a level's objects and strokes go, world units: the HUD band covers the view above it.
    static constexpr float kPlayTop = 6.0f;
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    /// The orthographic size (half the view height) that shows the whole play area for this aspect.
    static float SizeFor(float aspect);

private:
    void Fit();
};
