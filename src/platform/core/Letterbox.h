#pragma once
/// Where the game's portrait frame sits in the window: the frame keeps a phone's shape and bars fill the rest.
#include "platform/core/Math.h"

/// A rectangle in whole output pixels, origin at the top-left corner.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

namespace Letterbox {
/// The widest frame the game lays out for (width over height): a 9 × 16 phone.
constexpr float kWidestAspect = 9.0f / 16.0f;
/// The tallest: a 9 × 21 phone; taller windows get bars above and below.
constexpr float kTallestAspect = 9.0f / 21.0f;

/// The frame centred in an output of outW × outH pixels.
PixelRect Fit(int outW, int outH);
/// The output (window drawable or offscreen picture) now in use; the renderer sets it.
void SetOutput(int outW, int outH);
int outputWidth();
int outputHeight();
PixelRect frame();
/// Output pixel (top-left origin) → screen pixel of the frame (bottom-left origin, as the engine counts).
/// inside tells whether the point lies on the frame; points off it are moved to its nearest edge.
Vector2 OutputToScreen(Vector2 outputTopLeft, bool* inside = nullptr);
/// Screen pixel of the frame (bottom-left origin) → output pixel (top-left origin).
Vector2 ScreenToOutput(Vector2 screen);
}  // namespace Letterbox
