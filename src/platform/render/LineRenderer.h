#pragma once
/// A polyline of varying width and colour with round joins and caps, drawn as one triangle mesh (widths in world
/// units).
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"

class Texture;

class LineRenderer : public Renderer {
public:
    /// Frames in a row a small mesh must stay the same before it is drawn from a picture of itself (MeshPicture).
    static constexpr int kSettleFrames = 8;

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
    void AddPosition(Vector3 p) {
        _points.push_back(p);
        ++_pointsVersion;
    }
    void SetPositions(const std::vector<Vector3>& points) {
        _points = points;
        ++_pointsVersion;
    }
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
    /// Whether the last frame drew this line from its picture.
    bool drawnFromPicture() const { return _picture != nullptr; }

private:
    // Everything the mesh is built from, but the points themselves (their version stands for them).
    struct MeshKey {
        float scale, tx, ty, m[6], startWidth, endWidth, feather, dash, gap, arrowSpacing, arrowSize;
        int corner, cap, world;
        Color start, end;
        uint64_t points;
        bool operator==(const MeshKey&) const = default;
    };
    MeshKey KeyFor(float scale, float tx, float ty) const;

    std::vector<Vector3> _points;
    uint64_t _pointsVersion = 0;
    bool _built = false;
    MeshKey _key{};
    int _sameFrames = 0;  // frames drawn with this mesh
    bool _meshSigned = false;
    uint64_t _meshSignature = 0;
    std::shared_ptr<Texture> _picture;
    int _pictureLeft = 0, _pictureBottom = 0;
    Color _startColor = Color::white(), _endColor = Color::white();
    std::vector<Graphics::Vertex> _verts;
    std::vector<int> _indices;
};
