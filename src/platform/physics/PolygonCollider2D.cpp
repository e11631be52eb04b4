/*
 * Stores each outline together with the convex pieces cut from it, so the decomposition runs when
 * a path is set and later shape builds reuse the result. Edits raise _version, which ShapeKey
 * reports, and then request a rebuild; CreateShapes hands the stored pieces to AddPolygon.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/physics/ConvexDecomposition.h"

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) {
        Debug::LogWarning(Describe() + ": path count " + std::to_string(count) + " is negative; using 0");
        count = 0;
    }
    // An unchanged count leaves the version alone and asks for no rebuild.
    if (count == (int)_paths.size()) return;
    _paths.resize((size_t)count);
    ++_version;
    RequestRebuild();
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index >= (int)_paths.size()) {
        Debug::LogError(Describe() + ": SetPath(" + std::to_string(index) + ") is outside the " +
                        std::to_string(_paths.size()) + " paths; ignored");
        return;
    }
    _paths[(size_t)index].points = std::move(points);
    Prepare(index);
    ++_version;
    RequestRebuild();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    // Static, so the reference returned for a bad index outlives the call.
    static const std::vector<Vector2> none;
    if (index < 0 || index >= (int)_paths.size()) {
        Debug::LogError(Describe() + ": GetPath(" + std::to_string(index) + ") is outside the " +
                        std::to_string(_paths.size()) + " paths");
        return none;
    }
    return _paths[(size_t)index].points;
}

void PolygonCollider2D::AddPath(std::vector<Vector2> points) {
    _paths.push_back({std::move(points), {}});
    // Pieces are cut after the push because Prepare looks the path up by index: with two paths
    // already present, the new one is index 2.
    Prepare((int)_paths.size() - 1);
    ++_version;
    RequestRebuild();
}

void PolygonCollider2D::Prepare(int index) {
    Path& p = _paths[(size_t)index];
    // Cleared before the empty check, so emptying a path also drops its old pieces.
    p.pieces.clear();
    if (p.points.empty()) return;  // an empty path is simply unused
    std::string why;
    if (!ConvexDecomposition::Decompose(p.points, p.pieces, why))
        Debug::LogWarning(Describe() + ": path " + std::to_string(index) + " rejected because " + why);
}

void PolygonCollider2D::CreateShapes() {
    for (auto& p : _paths)
        for (auto& piece : p.pieces) AddPolygon(piece.data(), (int)piece.size());
}
