#pragma once
/// Picks how a canvas scales: with the screen width on phones, with its height on tablets.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasScaler.h"

class CanvasScalerScript : public Component {
public:
    /// The canvas's scaler; none takes the one on this object.
    Ref<CanvasScaler> canvasScaler;
    int resolutionX = 1080, resolutionY = 1920;

    /// The scaler's match: 1 (height) on a tablet at least as wide as the reference shape, else 0 (width).
    void ChangeCanvasScaler();
    void Start() override { ChangeCanvasScaler(); }
    /// A window that changes size or display picks again.
    void Update() override;

private:
    int _width = 0, _height = 0;  // the screen the match was picked for
    float _dpi = 0;
};
