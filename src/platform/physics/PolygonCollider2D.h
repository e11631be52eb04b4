#pragma once
/// A collider made of closed outlines (paths) in the object's local units; each path may be concave.
#include <vector>

#include "platform/physics/Collider2D.h"

class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return (int)_paths.size(); }
    /// Grows with empty paths or drops paths from the end.
    void SetPathCount(int count);
    /// Replaces path index (an index outside the paths is logged and ignored); an unusable outline is logged and
    /// contributes no shape.
    void SetPath(int index, std::vector<Vector2> points);
    /// The points of path index as given (empty, and logged, for a bad index).
    const std::vector<Vector2>& GetPath(int index) const;
    /// Appends a path after the existing ones.
    void AddPath(std::vector<Vector2> points);

protected:
    void CreateShapes() override;
    void ShapeKey(float& a, float& b, uint32_t& version) const override {
        a = 0;
        b = 0;
        version = _version;
    }

private:
    struct Path {
        std::vector<Vector2> points;
        std::vector<std::vector<Vector2>> pieces;  // convex, counter-clockwise
    };
    void Prepare(int index);
    std::vector<Path> _paths;
    uint32_t _version = 0;
};
