/*
 * Turns a screen size into a scale, falling back to 1 with a warning when an input is not
 * positive, since Canvas::size divides by the result.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/Log.h"

float CanvasScaler::ScaleFor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        if (scaleFactor > 0) return scaleFactor;
        Debug::LogWarning("CanvasScaler: scaleFactor must be positive; using 1");
        return 1;
    }
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) {
        Debug::LogWarning("CanvasScaler: screen and reference sizes must be positive; using scale 1");
        return 1;
    }
    float m = Mathf::Clamp01(matchWidthOrHeight);
    float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    // Blending the logarithms weighs doubling and halving equally: ratios 2 and 0.5 at m = 0.5
    // give exp2(0) = 1, where a plain average would give 1.25.
    return std::exp2(Mathf::Lerp(logW, logH, m));
}
