#pragma once
/// Polygon helpers for the colliders: checks points the way Box2D will read them, and splits outlines into convex
/// pieces.
#include <string>
#include <vector>

#include "platform/core/Math.h"

class ConvexDecomposition {
public:
    /// Most points Box2D keeps in one convex polygon.
    static constexpr int kMaxVertices = 8;

    /// True when b2PolygonShape::Set would accept these points (world units) without asserting: 3..8 finite
    /// points, at least 3 left after welding points closer than half the linear slop, a hull of at least 3
    /// points with no zero-length edge, and an area clearly above zero.
    static bool IsValidPolygon(const Vector2* points, int count);

    /// Splits a closed outline (any winding) into counter-clockwise convex pieces of at most 8 points each.
    /// Returns false and says why in reason when the outline is unusable (too few points, not a number,
    /// collinear or zero area, touching or crossing itself); pieces is then empty.
    static bool Decompose(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces,
                          std::string& reason);
};
