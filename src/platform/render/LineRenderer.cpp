#include "platform/render/LineRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace {
struct Node { Vector2 p; float halfWidth; Color color; };
std::vector<Node> g_nodes;

Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }

// A fan around centre sweeping from angle a0 by sweep radians in `steps` pieces.
void Fan(const Node& n, float a0, float sweep, int steps, std::vector<Graphics::Vertex>& v, std::vector<int>& idx) {
    const int centre = (int)v.size();
    v.push_back({n.p, n.color, {}});
    for (int k = 0; k <= steps; ++k) {
        float a = a0 + sweep * k / steps;
        v.push_back({n.p + Vector2{std::cos(a), std::sin(a)} * n.halfWidth, n.color, {}});
        if (k > 0) idx.insert(idx.end(), {centre, centre + k, centre + k + 1});
    }
}
}  // namespace

void LineRenderer::SetPositionCount(int n) {
    if (n < 0) {
        Debug::LogWarning("LineRenderer::SetPositionCount: negative count; using 0");
        n = 0;
    }
    _points.resize(n, _points.empty() ? Vector3{} : _points.back());
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i < 0 || i >= (int)_points.size()) {
        Debug::LogError("LineRenderer::SetPosition: index " + std::to_string(i) + " outside 0.." +
                        std::to_string((int)_points.size() - 1));
        return;
    }
    _points[i] = p;
}

Vector3 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= (int)_points.size()) {
        Debug::LogError("LineRenderer::GetPosition: index " + std::to_string(i) + " outside 0.." +
                        std::to_string((int)_points.size() - 1));
        return {};
    }
    return _points[i];
}

void LineRenderer::BuildMesh(float scale, float tx, float ty, std::vector<Graphics::Vertex>& v, std::vector<int>& idx) const {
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
        g_nodes.push_back({s, total, {}});  // halfWidth holds the length along until below
    }
    if (g_nodes.size() < 2) return;
    for (Node& n : g_nodes) {
        float t = total > 0 ? n.halfWidth / total : 0;
        n.halfWidth = std::max(0.0f, Mathf::Lerp(startWidth, endWidth, t)) * scale * 0.5f;
        n.color = Color::Lerp(_startColor, _endColor, t);
    }

    const int count = (int)g_nodes.size();
    const float pi = 3.14159265358979f;
    for (int i = 0; i + 1 < count; ++i) {
        const Node &a = g_nodes[i], &b = g_nodes[i + 1];
        Vector2 nrm = Perp((b.p - a.p).normalized());
        const int base = (int)v.size();
        v.push_back({a.p + nrm * a.halfWidth, a.color, {}});
        v.push_back({a.p - nrm * a.halfWidth, a.color, {}});
        v.push_back({b.p - nrm * b.halfWidth, b.color, {}});
        v.push_back({b.p + nrm * b.halfWidth, b.color, {}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Joins: fill the wedge on the outer side of each bend.
    for (int i = 1; i + 1 < count; ++i) {
        Vector2 d0 = (g_nodes[i].p - g_nodes[i - 1].p).normalized(), d1 = (g_nodes[i + 1].p - g_nodes[i].p).normalized();
        float cross = d0.x * d1.y - d0.y * d1.x, dot = Vector2::Dot(d0, d1);
        float turn = std::atan2(cross, dot);  // signed bend angle
        if (std::fabs(turn) < 1e-4f) continue;
        // Turning left, the outer side is the right (−normal); the wedge runs from seg i−1's outer normal to seg i's.
        Vector2 outer0 = turn > 0 ? -Perp(d0) : Perp(d0);
        float a0 = std::atan2(outer0.y, outer0.x);
        int steps = std::max(1, (int)std::ceil(numCornerVertices * std::fabs(turn) / pi));
        if (numCornerVertices <= 0) steps = 1;
        Fan(g_nodes[i], a0, turn, steps, v, idx);
    }
    // Caps: half discs beyond each end.
    if (numCapVertices > 0) {
        Vector2 d0 = (g_nodes[1].p - g_nodes[0].p).normalized();
        Vector2 n0 = Perp(d0);
        Fan(g_nodes[0], std::atan2(n0.y, n0.x), pi, std::max(2, numCapVertices), v, idx);
        Vector2 d1 = (g_nodes[count - 1].p - g_nodes[count - 2].p).normalized();
        Vector2 n1 = -Perp(d1);
        Fan(g_nodes[count - 1], std::atan2(n1.y, n1.x), pi, std::max(2, numCapVertices), v, idx);
    }
}

void LineRenderer::Draw(const Camera& camera) {
    float s, tx, ty;
    camera.WorldToScreen(s, tx, ty);
    BuildMesh(s, tx, ty, _verts, _indices);
    if (!_indices.empty()) Graphics::DrawTriangles(nullptr, _verts, _indices);
}
