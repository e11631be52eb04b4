/*
 * Fits a portrait frame into the output and converts points between the two. SetOutput stores the
 * size and frame that both conversions use, so it must follow every resize.
 */
#include "platform/core/Letterbox.h"

#include <cmath>

namespace {
int g_outW = 1080, g_outH = 1920;
PixelRect g_frame{0, 0, 1080, 1920};
}  // namespace

namespace Letterbox {
PixelRect Fit(int outW, int outH) {
    if (outW <= 0 || outH <= 0) return {0, 0, std::max(outW, 0), std::max(outH, 0)};
    int w = outW, h = outH;
    // The half pixel of slack avoids bars caused by rounding alone. An output of 1920 × 1080 gives
    // w = 608 (from 607.5) and x = 656.
    if ((float)outW > (float)outH * kWidestAspect + 0.5f)
        w = std::max(1, (int)std::lround(outH * kWidestAspect));
    else if ((float)outW < (float)outH * kTallestAspect - 0.5f)
        h = std::max(1, (int)std::lround(outW / kTallestAspect));
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

void SetOutput(int outW, int outH) {
    g_outW = outW;
    g_outH = outH;
    g_frame = Fit(outW, outH);
}

int outputWidth() { return g_outW; }
int outputHeight() { return g_outH; }
PixelRect frame() { return g_frame; }

Vector2 OutputToScreen(Vector2 p, bool* inside) {
    float x = p.x - g_frame.x, y = p.y - g_frame.y;
    // Tested before clamping, which would make every point look inside.
    if (inside) *inside = x >= 0 && y >= 0 && x < g_frame.w && y < g_frame.h;
    x = std::clamp(x, 0.0f, (float)g_frame.w);
    y = std::clamp(y, 0.0f, (float)g_frame.h);
    return {x, (float)g_frame.h - y};
}

Vector2 ScreenToOutput(Vector2 s) { return {s.x + g_frame.x, (float)g_frame.h - s.y + g_frame.y}; }
}  // namespace Letterbox
