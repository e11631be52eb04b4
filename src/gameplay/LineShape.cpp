#include "gameplay/LineShape.h"

#include <cmath>

#include "platform/physics/PolygonCollider2D.h"

namespace {
// Points on each rounded end of a band's outline, between its two side corners.
constexpr int kBandCapPoints = 2;

float DistanceToRun(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return Vector2::Distance(p, a + ab * t);
}

float BandArea(const std::vector<Vector2>& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2& p = outline[i];
        const Vector2& q = outline[(i + 1) % outline.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(0.5f * twice);
}
}  // namespace

std::vector<size_t> LineShape::Corners(const std::vector<Vector2>& points) {
    std::vector<size_t> corners;
    if (points.size() < 2) return corners;
    corners.push_back(0);
    size_t start = 0;
    // Each run reaches as far as it can while every point it passes stays within the tolerance of it.
    for (size_t end = start + 2; end < points.size(); ++end) {
        bool straight = true;
        for (size_t k = start + 1; k < end && straight; ++k)
            straight = DistanceToRun(points[k], points[start], points[end]) <= kMergeTolerance;
        if (straight) continue;
        start = end - 1;
        corners.push_back(start);
    }
    corners.push_back(points.size() - 1);
    return corners;
}

std::vector<Vector2> LineShape::Band(Vector2 a, Vector2 b) {
    // Water that runs off the end rolls over the curve instead of being flicked off a square corner, and the
    // ends of two runs meet without a notch at a bend.
    Vector2 u = (b - a).normalized();  // zero when the points are within 1e-5
    Vector2 n{kHalfWidth * u.y, -kHalfWidth * u.x};
    if (u.x == 0 && u.y == 0) return {a + n, a - n, b - n, b + n};
    Vector2 back = u * -kHalfWidth;
    std::vector<Vector2> out{a + n};
    auto cap = [&](Vector2 centre, Vector2 from, Vector2 through) {
        for (int i = 1; i <= kBandCapPoints; ++i) {
            float t = 3.14159265f * (float)i / (float)(kBandCapPoints + 1);
            out.push_back(centre + from * std::cos(t) + through * std::sin(t));
        }
    };
    cap(a, n, back);
    out.push_back(a - n);
    out.push_back(b - n);
    cap(b, -n, -back);
    out.push_back(b + n);
    return out;
}

void LineShape::Build(PolygonCollider2D& collider, const std::vector<Vector2>& points, float density) {
    float drawn = 0, merged = 0;
    for (size_t k = 1; k < points.size(); ++k) drawn += BandArea(Band(points[k - 1], points[k]));
    std::vector<size_t> corners = Corners(points);
    for (size_t i = 1; i < corners.size(); ++i) {
        std::vector<Vector2> band = Band(points[corners[i - 1]], points[corners[i]]);
        merged += BandArea(band);
        collider.AddPath(std::move(band));
    }
    collider.density = merged > 0 ? density * drawn / merged : density;
}
