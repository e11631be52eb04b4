#include "platform/physics/ConvexDecomposition.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace {
struct P { double x, y; };
P Sub(P a, P b) { return {a.x - b.x, a.y - b.y}; }
double Cross(P a, P b) { return a.x * b.y - a.y * b.x; }
double Turn(P a, P b, P c) { return Cross(Sub(b, a), Sub(c, b)); }
double Len(P a) { return std::sqrt(a.x * a.x + a.y * a.y); }

double PointSegmentDistance(P p, P a, P b) {
    P ab = Sub(b, a), ap = Sub(p, a);
    double l2 = ab.x * ab.x + ab.y * ab.y;
    double t = l2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / l2, 0.0, 1.0) : 0.0;
    return Len({ap.x - ab.x * t, ap.y - ab.y * t});
}

bool SegmentsCross(P a, P b, P c, P d) {
    double o1 = Turn(a, b, c), o2 = Turn(a, b, d), o3 = Turn(c, d, a), o4 = Turn(c, d, b);
    return ((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0));
}

bool InTriangle(P p, P a, P b, P c) {
    // Inclusive: a point on an edge blocks the ear too.
    return Cross(Sub(b, a), Sub(p, a)) >= 0 && Cross(Sub(c, b), Sub(p, b)) >= 0 && Cross(Sub(a, c), Sub(p, c)) >= 0;
}

bool IsConvexLoop(const std::vector<P>& pts, const std::vector<int>& loop) {
    int n = (int)loop.size();
    for (int i = 0; i < n; ++i) {
        P a = pts[loop[(i + n - 1) % n]], b = pts[loop[i]], c = pts[loop[(i + 1) % n]];
        if (Turn(a, b, c) <= 1e-12 * (Len(Sub(b, a)) * Len(Sub(c, b)) + 1e-30)) return false;
    }
    return true;
}

// Removes points that add nothing to the outline: within the slop of their neighbour, or lying on the
// line through their neighbours (this also drops spikes that fold back on themselves).
void Clean(std::vector<P>& pts) {
    const double slop = b2_linearSlop;
    std::vector<P> kept;
    for (P p : pts)
        if (kept.empty() || Len(Sub(p, kept.back())) >= slop) kept.push_back(p);
    while (kept.size() > 1 && Len(Sub(kept.back(), kept.front())) < slop) kept.pop_back();
    bool changed = true;
    while (changed && kept.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < kept.size() && kept.size() >= 3; ++i) {
            size_t n = kept.size();
            P a = kept[(i + n - 1) % n], b = kept[i], c = kept[(i + 1) % n];
            double ac = Len(Sub(c, a));
            double off = ac > 0 ? std::fabs(Cross(Sub(c, a), Sub(b, a))) / ac : 0;
            if (ac <= 0 || off < 0.5 * slop) {
                kept.erase(kept.begin() + (long)i);
                changed = true;
                --i;
            }
        }
    }
    pts.swap(kept);
}
}  // namespace

bool ConvexDecomposition::IsValidPolygon(const Vector2* points, int count) {
    // Mirrors the checks b2PolygonShape::Set and b2PolygonShape::ComputeMass assert on, in the same float
    // arithmetic, so a polygon that passes here never trips them.
    if (!points || count < 3 || count > b2_maxPolygonVertices) return false;
    b2Vec2 ps[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return false;
        b2Vec2 v(points[i].x, points[i].y);
        bool unique = true;
        for (int j = 0; j < n; ++j)
            if (b2DistanceSquared(v, ps[j]) < ((0.5f * b2_linearSlop) * (0.5f * b2_linearSlop))) { unique = false; break; }
        if (unique) ps[n++] = v;
    }
    if (n < 3) return false;

    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) { i0 = i; x0 = x; }
    }
    int hull[b2_maxPolygonVertices];
    int m = 0, ih = i0;
    for (;;) {
        if (m >= n || m >= b2_maxPolygonVertices) return false;  // the wrap would not close
        hull[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) { ie = j; continue; }
            b2Vec2 r = ps[ie] - ps[hull[m]];
            b2Vec2 v = ps[j] - ps[hull[m]];
            float c = b2Cross(r, v);
            if (c < 0.0f) ie = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) break;
    }
    if (m < 3) return false;

    b2Vec2 vs[b2_maxPolygonVertices];
    for (int i = 0; i < m; ++i) vs[i] = ps[hull[i]];
    for (int i = 0; i < m; ++i) {
        b2Vec2 edge = vs[i + 1 < m ? i + 1 : 0] - vs[i];
        if (!(edge.LengthSquared() > b2_epsilon * b2_epsilon)) return false;
    }
    float area = 0.0f;
    b2Vec2 s = vs[0];
    for (int i = 0; i < m; ++i) {
        b2Vec2 e1 = vs[i] - s;
        b2Vec2 e2 = (i + 1 < m ? vs[i + 1] : vs[0]) - s;
        area += 0.5f * b2Cross(e1, e2);
    }
    // A margin over Box2D's own limit keeps rounding in its centroid and mass sums from deciding.
    return area > 10.0f * b2_epsilon;
}

bool ConvexDecomposition::Decompose(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces,
                                    std::string& reason) {
    pieces.clear();
    if (outline.size() < 3) { reason = "it has fewer than 3 points"; return false; }
    std::vector<P> pts;
    pts.reserve(outline.size());
    for (Vector2 v : outline) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) { reason = "a point is not a finite number"; return false; }
        pts.push_back({v.x, v.y});
    }
    Clean(pts);
    int n = (int)pts.size();
    if (n < 3) { reason = "its points are collinear or enclose no area"; return false; }

    const double slop = b2_linearSlop;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (j == i || j == (i + 1) % n) continue;
            // Vertex j against edge i..i+1, which it is not an end of.
            P a = pts[i], b = pts[(i + 1) % n];
            if (PointSegmentDistance(pts[j], a, b) < 0.5 * slop) { reason = "the outline touches itself"; return false; }
        }
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // adjacent through the closing edge
            if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) {
                reason = "the outline crosses itself";
                return false;
            }
        }
    double area = 0;
    for (int i = 0; i < n; ++i) area += Cross(pts[i], pts[(i + 1) % n]);
    area *= 0.5;
    if (std::fabs(area) <= 1e-9) { reason = "it encloses no area"; return false; }
    if (area < 0) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> loops;
    std::vector<int> all(n);
    for (int i = 0; i < n; ++i) all[i] = i;
    if (n <= kMaxVertices && IsConvexLoop(pts, all)) {
        loops.push_back(all);
    } else {
        // Ear clipping into triangles...
        std::vector<int> idx = all;
        size_t start = 0;
        while (idx.size() > 3) {
            size_t m = idx.size();
            bool clipped = false;
            for (size_t step = 0; step < m; ++step) {
                size_t k = (start + step) % m;
                int i0 = idx[(k + m - 1) % m], i1 = idx[k], i2 = idx[(k + 1) % m];
                P a = pts[i0], b = pts[i1], c = pts[i2];
                if (Turn(a, b, c) <= 0) continue;
                bool blocked = false;
                for (int r : idx)
                    if (r != i0 && r != i1 && r != i2 && InTriangle(pts[r], a, b, c)) { blocked = true; break; }
                if (blocked) continue;
                loops.push_back({i0, i1, i2});
                idx.erase(idx.begin() + (long)k);
                start = k % idx.size();
                clipped = true;
                break;
            }
            if (!clipped) { reason = "it could not be split into convex pieces"; return false; }
        }
        if (Turn(pts[idx[0]], pts[idx[1]], pts[idx[2]]) > 0) loops.push_back(idx);
        // ...then merge neighbours across shared diagonals while the union stays convex and small enough.
        bool merged = true;
        while (merged) {
            merged = false;
            for (size_t a = 0; a < loops.size() && !merged; ++a)
                for (size_t b = a + 1; b < loops.size() && !merged; ++b) {
                    const auto& A = loops[a];
                    const auto& B = loops[b];
                    size_t la = A.size(), lb = B.size();
                    if (la + lb - 2 > (size_t)kMaxVertices) continue;
                    for (size_t ia = 0; ia < la && !merged; ++ia) {
                        int u = A[ia], v = A[(ia + 1) % la];
                        for (size_t jb = 0; jb < lb; ++jb) {
                            if (B[jb] != v || B[(jb + 1) % lb] != u) continue;
                            std::vector<int> joined;
                            for (size_t s = 0; s < la; ++s) joined.push_back(A[(ia + 1 + s) % la]);     // v .. u
                            for (size_t s = 2; s < lb; ++s) joined.push_back(B[(jb + s) % lb]);         // after u .. before v
                            if (IsConvexLoop(pts, joined)) {
                                loops[a] = std::move(joined);
                                loops.erase(loops.begin() + (long)b);
                                merged = true;
                            }
                            break;
                        }
                    }
                }
        }
    }

    for (auto& loop : loops) {
        std::vector<Vector2> piece;
        piece.reserve(loop.size());
        for (int i : loop) piece.push_back({(float)pts[i].x, (float)pts[i].y});
        if (IsValidPolygon(piece.data(), (int)piece.size())) pieces.push_back(std::move(piece));
    }
    if (pieces.empty()) { reason = "it is too thin to make a shape"; return false; }
    return true;
}
