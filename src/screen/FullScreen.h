#pragma once
/// Stretches its object's sprite over the main camera's view: the full width in landscape, the full height in portrait.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class FullScreen : public Component {
public:
    void Awake() override;
    /// A view that changes shape (a resized window) is fitted again.
    void LateUpdate() override;

private:
    void Fit();
    Vector3 _scale{1, 1, 1};       // the object's own scale before fitting
    float _viewW = 0, _viewH = 0;  // the view it was fitted to, world units
};
