#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshPicture.h"
#include "platform/render/Sprite.h"

namespace {
struct Node {
    Vector2 p;
    float halfWidth;
    Color color;
    float along;
};
std::vector<Node> g_nodes, g_piece;
std::vector<Vector2> g_sides;
std::vector<float> g_turns;
const float kLinePi = 3.14159265358979f;
// Bounds on the pieces one line is cut into, so a tiny dash or spacing cannot flood the mesh.
constexpr float kMaxDashes = 4096;
constexpr size_t kMaxArrows = 256;
// Radians a round join reaches into each of the two bands it joins.
constexpr float kJoinLap = 0.3f;
// Pixels a fan's hub lies inside the line from its node.
constexpr float kHubPixels = 1.5f;
// Bends below this (radians) are drawn without a join: the bands on both sides share the node's corners.
constexpr float kStraightTurn = 0.05f;

Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }

Color Clear(Color c) { return {c.r, c.g, c.b, 0}; }

// A fan around the node sweeping from angle a0 by sweep radians in `steps` pieces, solid out to the node's half width
// less half the feather, then fading to clear over the feather. Its triangles meet at a hub `inward` pixels from the
// node towards the angle `back`: a rasteriser that rounds corners to whole pixels puts the node on a pixel's centre,
// and where overlapping shapes all meet at such a point none of them may claim the pixel.
void Fan(const Node& n, float a0, float sweep, int steps, float feather, float back, std::vector<Graphics::Vertex>& v,
         std::vector<int>& idx) {
    const float core = std::max(0.0f, n.halfWidth - feather / 2), rim = core + feather;
    const float inward = std::min(kHubPixels, core / 2);
    const int centre = (int)v.size();
    v.push_back({n.p + Vector2{std::cos(back), std::sin(back)} * inward, n.color, {}});
    for (int k = 0; k <= steps; ++k) {
        float a = a0 + sweep * k / steps;
        Vector2 dir{std::cos(a), std::sin(a)};
        v.push_back({n.p + dir * core, n.color, {}});
        if (feather > 0) v.push_back({n.p + dir * rim, Clear(n.color), {}});
        if (k == 0) continue;
        if (feather > 0) {
            const int c0 = centre + 2 * k - 1, c1 = centre + 2 * k + 1;  // core vertices of the last and this step
            idx.insert(idx.end(), {centre, c0, c1, c0, c0 + 1, c1 + 1, c0, c1 + 1, c1});
        } else {
            idx.insert(idx.end(), {centre, centre + k, centre + k + 1});
        }
    }
}

// A band from a to b, its sides `na` and `nb` off the nodes: solid between the two sides' cores, each side fading to
// clear over the feather.
void Band(const Node& a, const Node& b, Vector2 na, Vector2 nb, float feather, std::vector<Graphics::Vertex>& v,
          std::vector<int>& idx) {
    const float ca = std::max(0.0f, a.halfWidth - feather / 2), cb = std::max(0.0f, b.halfWidth - feather / 2);
    const int base = (int)v.size();
    v.push_back({a.p + na * ca, a.color, {}});
    v.push_back({a.p - na * ca, a.color, {}});
    v.push_back({b.p - nb * cb, b.color, {}});
    v.push_back({b.p + nb * cb, b.color, {}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    if (feather <= 0) return;
    v.push_back({a.p + na * (ca + feather), Clear(a.color), {}});
    v.push_back({a.p - na * (ca + feather), Clear(a.color), {}});
    v.push_back({b.p - nb * (cb + feather), Clear(b.color), {}});
    v.push_back({b.p + nb * (cb + feather), Clear(b.color), {}});
    // The + side: core a, core b, rim b, rim a; the − side likewise.
    idx.insert(idx.end(), {base, base + 3, base + 7, base, base + 7, base + 4});
    idx.insert(idx.end(), {base + 1, base + 2, base + 6, base + 1, base + 6, base + 5});
}

// The node s pixels along the line, between the two nodes around it.
Node NodeAt(const std::vector<Node>& n, float s) {
    size_t i = 1;
    while (i + 1 < n.size() && n[i].along < s) ++i;
    const Node &a = n[i - 1], &b = n[i];
    float span = b.along - a.along, t = span > 0 ? std::clamp((s - a.along) / span, 0.0f, 1.0f) : 0;
    return {Vector2::Lerp(a.p, b.p, t), Mathf::Lerp(a.halfWidth, b.halfWidth, t), Color::Lerp(a.color, b.color, t), s};
}

// The nodes of the stretch from s0 to s1 pixels along the line.
const std::vector<Node>& NodesBetween(const std::vector<Node>& n, float s0, float s1) {
    g_piece.clear();
    g_piece.push_back(NodeAt(n, s0));
    for (const Node& k : n)
        if (k.along > s0 && k.along < s1) g_piece.push_back(k);
    g_piece.push_back(NodeAt(n, s1));
    return g_piece;
}

// One solid stretch: bands along the segments, round joins on the outer side of bends, round caps, every edge
// fading out over `feather` pixels so it does not show the steps of the pixel grid.
void Stroke(const std::vector<Node>& n, int cornerVertices, int capVertices, float feather,
            std::vector<Graphics::Vertex>& v, std::vector<int>& idx) {
    const int count = (int)n.size();
    if (count < 2) return;
    // The side of each band at each of its ends: its own normal, except where the line runs on nearly straight; there
    // the two bands share one side through the node, so they meet on the very same corners and need no join.
    g_sides.assign(2 * (count - 1), Vector2{});
    for (int i = 0; i + 1 < count; ++i) g_sides[2 * i] = g_sides[2 * i + 1] = Perp((n[i + 1].p - n[i].p).normalized());
    g_turns.assign(count, 0.0f);
    for (int i = 1; i + 1 < count; ++i) {
        Vector2 d0 = (n[i].p - n[i - 1].p).normalized(), d1 = (n[i + 1].p - n[i].p).normalized();
        float cross = d0.x * d1.y - d0.y * d1.x, dot = Vector2::Dot(d0, d1);
        g_turns[i] = std::atan2(cross, dot);  // signed bend angle
        if (std::fabs(g_turns[i]) < kStraightTurn)
            g_sides[2 * i - 1] = g_sides[2 * i] = (g_sides[2 * i - 1] + g_sides[2 * i]).normalized();
    }
    for (int i = 0; i + 1 < count; ++i) Band(n[i], n[i + 1], g_sides[2 * i], g_sides[2 * i + 1], feather, v, idx);
    for (int i = 1; i + 1 < count; ++i) {
        const float turn = g_turns[i];
        if (std::fabs(turn) < kStraightTurn) continue;
        Vector2 d0 = (n[i].p - n[i - 1].p).normalized();
        // Turning left, the outer side is the right (−normal); the wedge runs from seg i−1's outer normal to seg i's.
        Vector2 outer0 = turn > 0 ? -Perp(d0) : Perp(d0);
        float a0 = std::atan2(outer0.y, outer0.x);
        // Wider than the bend on both sides, so the wedge overlaps both bands instead of meeting them edge to edge
        // (a rasteriser that rounds corners to whole pixels leaves a pixel open now and then along such a seam).
        const float lap = turn > 0 ? kJoinLap : -kJoinLap, sweep = turn + 2 * lap;
        int steps = std::max(1, (int)std::ceil(cornerVertices * std::fabs(sweep) / kLinePi));
        if (cornerVertices <= 0) steps = 1;
        Fan(n[i], a0 - lap, sweep, steps, feather, a0 + turn / 2 + kLinePi, v, idx);
    }
    if (capVertices > 0) {
        // Each cap reaches into its band as a join does.
        Vector2 n0 = Perp((n[1].p - n[0].p).normalized());
        const float a0 = std::atan2(n0.y, n0.x);
        Fan(n[0], a0 - kJoinLap, kLinePi + 2 * kJoinLap, std::max(2, capVertices), feather, a0 - kLinePi / 2, v, idx);
        Vector2 n1 = -Perp((n[count - 1].p - n[count - 2].p).normalized());
        const float a1 = std::atan2(n1.y, n1.x);
        Fan(n[count - 1], a1 - kJoinLap, kLinePi + 2 * kJoinLap, std::max(2, capVertices), feather, a1 - kLinePi / 2, v,
            idx);
    }
}

// A filled arrowhead with its tip s pixels along the line, pointing the way the line runs.
void Arrowhead(const std::vector<Node>& n, float s, float size, std::vector<Graphics::Vertex>& v,
               std::vector<int>& idx) {
    Node tip = NodeAt(n, s), back = NodeAt(n, std::max(0.0f, s - size));
    Vector2 d = tip.p - back.p;
    if (d.magnitude() < 1e-3f) return;
    d = d.normalized();
    Vector2 base = tip.p - d * size, side = Perp(d) * (size * 0.5f);
    const int k = (int)v.size();
    v.push_back({tip.p + d * (size * 0.25f), tip.color, {}});
    v.push_back({base + side, back.color, {}});
    v.push_back({base - side, back.color, {}});
    idx.insert(idx.end(), {k, k + 1, k + 2});
}
}  // namespace

void LineRenderer::SetPositionCount(int n) {
    if (n < 0) {
        Debug::LogWarning("LineRenderer::SetPositionCount: negative count; using 0");
        n = 0;
    }
    _points.resize(n, _points.empty() ? Vector3{} : _points.back());
    ++_pointsVersion;
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i < 0 || i >= (int)_points.size()) {
        Debug::LogError("LineRenderer::SetPosition: index " + std::to_string(i) + " outside 0.." +
                        std::to_string((int)_points.size() - 1));
        return;
    }
    _points[i] = p;
    ++_pointsVersion;
}

Vector3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= (int)_points.size()) {
        Debug::LogError("LineRenderer::GetPosition: index " + std::to_string(i) + " outside 0.." +
                        std::to_string((int)_points.size() - 1));
        return {};
    }
    return _points[i];
}

void LineRenderer::BuildMesh(float scale, float tx, float ty, std::vector<Graphics::Vertex>& v,
                             std::vector<int>& idx) const {
    v.clear();
    idx.clear();
    if (_points.size() < 2) return;
    Transform::Affine m;
    if (!useWorldSpace && transform()) m = transform()->LocalToWorld();

    // Screen-space nodes without repeats, then width and colour by length along the line.
    g_nodes.clear();
    float total = 0;
    for (const Vector3& q : _points) {
        Vector2 w{m.a * q.x + m.c * q.y + m.tx, m.b * q.x + m.d * q.y + m.ty};
        Vector2 s{w.x * scale + tx, w.y * scale + ty};
        if (!g_nodes.empty()) {
            float d = Vector2::Distance(s, g_nodes.back().p);
            if (d < 1e-3f) continue;
            total += d;
        }
        g_nodes.push_back({s, 0, {}, total});
    }
    if (g_nodes.size() < 2) return;
    for (Node& n : g_nodes) {
        float t = total > 0 ? n.along / total : 0;
        n.halfWidth = std::max(0.0f, Mathf::Lerp(startWidth, endWidth, t)) * scale * 0.5f;
        n.color = Color::Lerp(_startColor, _endColor, t);
    }

    const float dash = dashLength * scale, gap = std::max(0.0f, gapLength) * scale;
    const float arrowStep = arrowSpacing * scale, head = std::max(0.0f, arrowSize) * scale;
    // Arrowheads from the end backwards; the dashes leave room for them.
    std::vector<float> arrows;
    if (arrowStep > 0 && head > 0)
        for (float s = total; s >= head && arrows.size() < kMaxArrows; s -= arrowStep) arrows.push_back(s);
    if (dash <= 0 && arrows.empty()) {
        Stroke(g_nodes, numCornerVertices, numCapVertices, featherPixels, v, idx);
        return;
    }
    const float period = dash > 0 ? dash + gap : total + 1;
    const float pieceLength = dash > 0 ? dash : total;
    // A dash is cut where an arrowhead sits (from a little before its base to its tip).
    for (float s0 = 0; s0 < total && s0 / period < kMaxDashes; s0 += period) {
        float a = s0, b = std::min(total, s0 + pieceLength);
        for (int k = (int)arrows.size() - 1; k >= 0 && a < b; --k) {
            float cutFrom = arrows[k] - head * 1.3f, cutTo = arrows[k];
            if (cutTo <= a || cutFrom >= b) continue;
            if (cutFrom > a)
                Stroke(NodesBetween(g_nodes, a, cutFrom), numCornerVertices, numCapVertices, featherPixels, v, idx);
            a = cutTo;
        }
        if (b - a > 1e-3f)
            Stroke(NodesBetween(g_nodes, a, b), numCornerVertices, numCapVertices, featherPixels, v, idx);
    }
    for (float s : arrows) Arrowhead(g_nodes, s, head, v, idx);
}

LineRenderer::MeshKey LineRenderer::KeyFor(float scale, float tx, float ty) const {
    Transform::Affine m;
    if (!useWorldSpace && transform()) m = transform()->LocalToWorld();
    return {scale,
            tx,
            ty,
            {m.a, m.b, m.c, m.d, m.tx, m.ty},
            startWidth,
            endWidth,
            featherPixels,
            dashLength,
            gapLength,
            arrowSpacing,
            arrowSize,
            numCornerVertices,
            numCapVertices,
            useWorldSpace ? 1 : 0,
            _startColor,
            _endColor,
            _pointsVersion};
}

void LineRenderer::Draw(const Camera& camera) {
    float s, tx, ty;
    camera.WorldToScreen(s, tx, ty);
    // The mesh is built again only when something it is built from changed (a frame signs and draws it both).
    const MeshKey key = KeyFor(s, tx, ty);
    if (!_built || !(key == _key)) {
        BuildMesh(s, tx, ty, _verts, _indices);
        _built = true;
        _key = key;
        _sameFrames = 0;
        _picture.reset();
        _meshSigned = false;
    }
    if (_indices.empty()) return;
    if (Graphics::signing()) {
        // Signed as DrawTriangles signs it, once for each mesh built.
        if (!_meshSigned) _meshSignature = Graphics::TrianglesSignature(nullptr, _verts, _indices);
        _meshSigned = true;
        return Graphics::Sign(&_meshSignature, sizeof _meshSignature);
    }
    if (_picture && !_picture->native()) _picture.reset();  // the renderer that had it went away
    if (!_picture && ++_sameFrames == kSettleFrames)
        _picture = MeshPicture::Make(_verts, _indices, _pictureLeft, _pictureBottom);
    if (_picture)
        MeshPicture::Draw(*_picture, _pictureLeft, _pictureBottom);
    else
        Graphics::DrawTriangles(nullptr, _verts, _indices);
}
