#pragma once
/// A polyline of varying width and colour with round joins and caps, drawn as one triangle mesh (widths in world
/// units).
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

class LineRenderer : public Renderer {
public:
    /// True: points are world positions. False: points are in the object's local frame and move with it.
    bool useWorldSpace = true;
    /// World units, at the first and the last point (linear along the length between).
    float startWidth = 0.1f, endWidth = 0.1f;
    /// Segments in each round join and each round cap (0: bevelled joins, flat caps).
    int numCornerVertices = 6, numCapVertices = 6;
    /// Screen pixels over which every edge fades out, so a slanted line shows no steps (0: hard edges).
    float featherPixels = 1.2f;
    /// Dashes along the line: drawn pieces and the gaps between them, world units (dashLength 0: one solid line).
    float dashLength = 0, gapLength = 0;
    /// World units between arrowheads that point the way the points run, the last one at the end (0: none).
    float arrowSpacing = 0;
    /// Length and width of each arrowhead, world units.
    float arrowSize = 0.3f;

    int positionCount() const { return (int)_points.size(); }
    /// Grows with copies of the last point (or the origin), or shrinks.
    void SetPositionCount(int n);
    /// Out-of-range indices are logged and ignored.
    void SetPosition(int i, Vector3 p);
    /// The origin (logged) when out of range.
    Vector3 GetPosition(int i) const;
    void AddPosition(Vector3 p) { _points.push_back(p); }
    void SetPositions(const std::vector<Vector3>& points) { _points = points; }
    const std::vector<Vector3>& positions() const { return _points; }

    void SetWidth(float w) { startWidth = endWidth = w; }
    Color startColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    Color endColor() const { return _endColor; }
    void SetEndColor(Color c) { _endColor = c; }
    /// The start colour; setting it sets both ends.
    Color color() const override { return _startColor; }
    void SetColor(Color c) override { _startColor = _endColor = c; }

    /// Builds the mesh in screen pixels for a world → screen scale and offset (also used by Draw).
    void BuildMesh(float scale, float tx, float ty, std::vector<Graphics::Vertex>& verts,
                   std::vector<int>& indices) const;
    void Draw(const Camera& camera) override;

private:
    std::vector<Vector3> _points;
    Color _startColor = Color::white(), _endColor = Color::white();
    std::vector<Graphics::Vertex> _verts;
    std::vector<int> _indices;
};
