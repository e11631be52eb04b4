#pragma once
/// Where content sits inside a rectangle: the nine corners, edge middles and centre.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Horizontal (x) and vertical (y) fraction of an anchor: 0 = left/bottom, 1 = right/top.
inline float AnchorX(TextAnchor a) { return ((int)a % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) { return 1.0f - ((int)a / 3) * 0.5f; }
