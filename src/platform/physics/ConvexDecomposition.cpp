/*
 * Turns an outline into convex polygons that Box2D accepts. Decompose works in double precision:
 * it welds and straightens the points, refuses outlines that touch or cross themselves, makes the
 * winding counter-clockwise, then keeps a small convex loop whole or clips it into triangles and
 * joins them again. Until the end a piece is a list of indices into the cleaned points; then it
 * becomes float points and has to pass IsValidPolygon. The order matters, because ear clipping
 * relies on a simple counter-clockwise outline.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {
struct P {
    double x, y;
};
P Sub(P a, P b) { return {a.x - b.x, a.y - b.y}; }
double Cross(P a, P b) { return a.x * b.y - a.y * b.x; }
// Positive for a left turn at b, negative for a right turn, zero when straight: (0,0), (1,0),
// (1,1) gives 1.
double Turn(P a, P b, P c) { return Cross(Sub(b, a), Sub(c, b)); }
double Len(P a) { return std::sqrt(a.x * a.x + a.y * a.y); }

double PointSegmentDistance(P p, P a, P b) {
    P ab = Sub(b, a), ap = Sub(p, a);
    double l2 = ab.x * ab.x + ab.y * ab.y;
    // The clamp keeps the nearest point on the segment rather than on its endless line; a segment
    // of no length uses t = 0 and so measures to a.
    double t = l2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / l2, 0.0, 1.0) : 0.0;
    return Len({ap.x - ab.x * t, ap.y - ab.y * t});
}

bool SegmentsCross(P a, P b, P c, P d) {
    // The signs are strict, so segments that only touch, or lie on one line, do not count as
    // crossing. Decompose rules those cases out first with its distance test.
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
        // The tolerance grows with both edge lengths, so it limits the angle of the turn and not
        // its size in units. A straight or right-hand corner fails, hence a clockwise loop is
        // never convex here.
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
    // Removing a point gives its neighbours a new line to be measured against, so passes repeat
    // until one removes nothing.
    bool changed = true;
    while (changed && kept.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < kept.size() && kept.size() >= 3; ++i) {
            size_t n = kept.size();
            P a = kept[(i + n - 1) % n], b = kept[i], c = kept[(i + 1) % n];
            double ac = Len(Sub(c, a));
            // The cross product is twice the triangle's area, so dividing by the base gives the
            // height of b over the line a-c. For (0,0), (1,0.5), (2,0) that is 1 / 2 = 0.5.
            double off = ac > 0 ? std::fabs(Cross(Sub(c, a), Sub(b, a))) / ac : 0;
            if (ac <= 0 || off < 0.5 * slop) {
                kept.erase(kept.begin() + (long)i);
                changed = true;
                // The next point has moved into this index and must be tested too. At i = 0 the
                // unsigned value wraps round and the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    pts.swap(kept);
}

// Ear clipping over a ring of the counter-clockwise outline. Each vertex's ear test costs one pass over
// the ring; after a clip only the two neighbours are tested again, so the whole split is O(n^2).
bool EarClip(const std::vector<P>& pts, std::vector<std::vector<int>>& triangles) {
    const int n = (int)pts.size();
    std::vector<int> prev(n), next(n);
    for (int i = 0; i < n; ++i) {
        prev[i] = (i + n - 1) % n;
        next[i] = (i + 1) % n;
    }
    auto isEar = [&](int i) {
        int a = prev[i], c = next[i];
        if (Turn(pts[a], pts[i], pts[c]) <= 0) return false;
        // Walks only the vertices still in the ring, from the one after c round to a, so the ear's
        // own corners never block it.
        for (int r = next[c]; r != a; r = next[r])
            if (InTriangle(pts[r], pts[a], pts[i], pts[c])) return false;
        return true;
    };
    std::vector<char> ear(n);
    for (int i = 0; i < n; ++i) ear[i] = isEar(i);
    int remaining = n, i = 0, sinceClip = 0;
    while (remaining > 3) {
        if (!ear[i]) {
            i = next[i];
            if (++sinceClip > remaining) return false;  // a whole round without an ear
            continue;
        }
        int a = prev[i], c = next[i];
        triangles.push_back({a, i, c});
        next[a] = c;
        prev[c] = a;
        --remaining;
        ear[a] = isEar(a);
        ear[c] = isEar(c);
        // Goes on from c because i has left the ring and its links are stale.
        i = c;
        sinceClip = 0;
    }
    // The last three vertices form the final triangle; a flat one is dropped without failing the
    // split. A square gives one clip and this triangle, two in all.
    if (Turn(pts[prev[i]], pts[i], pts[next[i]]) > 0) triangles.push_back({prev[i], i, next[i]});
    return true;
}

// Joins neighbouring pieces across their shared diagonal while the union stays convex and within
// kMaxVertices. One pass over the diagonals is enough: pieces only grow, so a join refused once stays
// refused. Each join touches at most 2 x kMaxVertices edges.
void MergeAcrossDiagonals(const std::vector<P>& pts, std::vector<std::vector<int>>& loops) {
    // All pieces wind the same way, so two neighbours run their shared diagonal in opposite
    // directions, and swapping the ends of an edge finds the piece on its other side.
    std::map<std::pair<int, int>, size_t> owner;  // directed edge -> the piece it runs along
    for (size_t k = 0; k < loops.size(); ++k)
        for (size_t e = 0; e < loops[k].size(); ++e) owner[{loops[k][e], loops[k][(e + 1) % loops[k].size()]}] = k;
    std::vector<std::pair<int, int>> diagonals;
    for (auto& [edge, piece] : owner)
        if (edge.first < edge.second && owner.count({edge.second, edge.first})) diagonals.push_back(edge);
    std::vector<char> alive(loops.size(), 1);
    for (auto [u, v] : diagonals) {
        auto ia = owner.find({u, v}), ib = owner.find({v, u});
        if (ia == owner.end() || ib == owner.end() || ia->second == ib->second) continue;
        const std::vector<int>& A = loops[ia->second];
        const std::vector<int>& B = loops[ib->second];
        size_t la = A.size(), lb = B.size();
        // Both ends of the diagonal are in each piece but count once in the union: two triangles
        // give 3 + 3 - 2 = 4 points, while 6 and 5 would give 9 and are refused.
        if (la + lb - 2 > (size_t)ConvexDecomposition::kMaxVertices) continue;
        // The searches below have no bound of their own; they end because owner guarantees that A
        // holds the edge u to v and B the edge v to u.
        size_t sa = 0, sb = 0;
        while (!(A[sa] == u && A[(sa + 1) % la] == v)) ++sa;
        while (!(B[sb] == v && B[(sb + 1) % lb] == u)) ++sb;
        // With A = 0,2,3, B = 0,1,2, u = 0 and v = 2, the first loop adds 2,3,0 and the second
        // adds 1, giving 2,3,0,1.
        std::vector<int> joined;
        for (size_t s = 0; s < la; ++s) joined.push_back(A[(sa + 1 + s) % la]);  // v .. u
        for (size_t s = 2; s < lb; ++s) joined.push_back(B[(sb + s) % lb]);      // after u .. before v
        if (!IsConvexLoop(pts, joined)) continue;
        size_t keep = ia->second, gone = ib->second;
        owner.erase(ia);
        owner.erase(ib);
        loops[keep] = std::move(joined);
        alive[gone] = 0;
        // Edges taken over from the absorbed piece must name the surviving one, or a later
        // diagonal would join onto a dead piece.
        for (size_t e = 0; e < loops[keep].size(); ++e)
            owner[{loops[keep][e], loops[keep][(e + 1) % loops[keep].size()]}] = keep;
    }
    std::vector<std::vector<int>> kept;
    for (size_t k = 0; k < loops.size(); ++k)
        if (alive[k]) kept.push_back(std::move(loops[k]));
    loops.swap(kept);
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
            if (b2DistanceSquared(v, ps[j]) < ((0.5f * b2_linearSlop) * (0.5f * b2_linearSlop))) {
                unique = false;
                break;
            }
        if (unique) ps[n++] = v;
    }
    if (n < 3) return false;

    // The rightmost point, the lowest one on a tie, is certain to be on the hull, so the wrap can
    // start and end there.
    int i0 = 0;
    float x0 = ps[0].x;
    for (int i = 1; i < n; ++i) {
        float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) {
            i0 = i;
            x0 = x;
        }
    }
    int hull[b2_maxPolygonVertices];
    int m = 0, ih = i0;
    for (;;) {
        if (m >= n || m >= b2_maxPolygonVertices) return false;  // the wrap would not close
        hull[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            // A negative cross product puts j to the right of the current candidate, so j replaces
            // it and the hull comes out counter-clockwise. Of points in one direction the farthest
            // wins, which drops those in the middle of a side.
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
        // Written as a negated comparison so that a NaN from overflowing coordinates is refused as
        // well.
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
    if (outline.size() < 3) {
        reason = "it has fewer than 3 points";
        return false;
    }
    std::vector<P> pts;
    pts.reserve(outline.size());
    for (Vector2 v : outline) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            reason = "a point is not a finite number";
            return false;
        }
        pts.push_back({v.x, v.y});
    }
    Clean(pts);
    int n = (int)pts.size();
    if (n < 3) {
        reason = "its points are collinear or enclose no area";
        return false;
    }

    const double slop = b2_linearSlop;
    // This runs before the crossing test because a vertex resting on another edge gives zero turns
    // there and would go unnoticed.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (j == i || j == (i + 1) % n) continue;
            // Vertex j against edge i..i+1, which it is not an end of.
            P a = pts[i], b = pts[(i + 1) % n];
            if (PointSegmentDistance(pts[j], a, b) < 0.5 * slop) {
                reason = "the outline touches itself";
                return false;
            }
        }
    // Edge j starts two after i, since neighbouring edges share a vertex. With four points only
    // edges 0 and 2, and 1 and 3, are compared.
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // adjacent through the closing edge
            if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) {
                reason = "the outline crosses itself";
                return false;
            }
        }
    double area = 0;
    // Shoelace sum, positive for counter-clockwise: the unit square from the origin gives 0 + 1 +
    // 1 + 0 = 2, halved to 1.
    for (int i = 0; i < n; ++i) area += Cross(pts[i], pts[(i + 1) % n]);
    area *= 0.5;
    if (std::fabs(area) <= 1e-9) {
        reason = "it encloses no area";
        return false;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> loops;
    std::vector<int> all(n);
    for (int i = 0; i < n; ++i) all[i] = i;
    if (n <= kMaxVertices && IsConvexLoop(pts, all)) {
        loops.push_back(all);
    } else if (!EarClip(pts, loops)) {
        reason = "it could not be split into convex pieces";
        return false;
    } else {
        MergeAcrossDiagonals(pts, loops);
    }

    for (auto& loop : loops) {
        std::vector<Vector2> piece;
        piece.reserve(loop.size());
        // Going back to float loses nothing: the coordinates came from floats, and Clean drops
        // points but never moves them.
        for (int i : loop) piece.push_back({(float)pts[i].x, (float)pts[i].y});
        // A sliver that Box2D would not take is left out, and the outline still succeeds as long
        // as one piece remains.
        if (IsValidPolygon(piece.data(), (int)piece.size())) pieces.push_back(std::move(piece));
    }
    if (pieces.empty()) {
        reason = "it is too thin to make a shape";
        return false;
    }
    return true;
}
