/*
 * Builds evenly spaced polylines and measures them. Straight does the spacing, and Bent joins two
 * of its results. The two measuring functions look only at x and y.
 */
#include "authoring/StrokeMaker.h"

#include <algorithm>
#include <cmath>

namespace {
// Thousandths keep a written hint short and readable; a pixel is about five of them.
float Tidy(float v) { return std::round(v * 1000) / 1000; }
}  // namespace

namespace StrokeMaker {
HintFile::Line Straight(Vector2 a, Vector2 b) {
    HintFile::Line l;
    // Rounding up keeps the step at or under kSpacing: a distance of 1 gives 4 steps of 0.25, so 5
    // points. The minimum of 1 avoids dividing by zero when a and b coincide; the stroke is then
    // that point twice.
    int n = std::max(1, (int)std::ceil(Vector2::Distance(a, b) / kSpacing));
    for (int i = 0; i <= n; ++i) {
        float t = (float)i / n;
        l.push_back({Tidy(a.x + (b.x - a.x) * t), Tidy(a.y + (b.y - a.y) * t), 0});
    }
    return l;
}

HintFile::Line Bent(Vector2 a, Vector2 bend, Vector2 b) {
    HintFile::Line l = Straight(a, bend), rest = Straight(bend, b);
    // The second part starts at the bend, which already ends the first, so its first point is
    // skipped.
    l.insert(l.end(), rest.begin() + 1, rest.end());
    return l;
}

float Length(const HintFile::Line& l) {
    float s = 0;
    for (size_t i = 1; i < l.size(); ++i) s += Vector2::Distance({l[i - 1].x, l[i - 1].y}, {l[i].x, l[i].y});
    return s;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    // The clamp turns the nearest point on the endless line into the nearest on the segment; a
    // zero-length segment is measured from a.
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0;
    return Vector2::Distance(p, a + ab * t);
}
}  // namespace StrokeMaker
