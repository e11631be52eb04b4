#pragma once
/// Sizes a canvas for the screen: scales against a reference resolution, matching width, height or between.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    /// 0 follows the width, 1 the height, in between blends them logarithmically.
    float matchWidthOrHeight = 0;
    /// The scale used by ConstantPixelSize.
    float scaleFactor = 1;

    /// Screen pixels per canvas unit for a screen of the given size.
    float ScaleFor(float screenWidth, float screenHeight) const;
};
