#pragma once
/// The solid shape of a drawn line: its points merged into straight runs, each run one band with rounded ends.
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

class PolygonCollider2D;

class LineShape {
public:
    /// Half the width of a line's band, world units.
    static constexpr float kHalfWidth = 0.05f;
    /// Farthest a drawn point may lie from the straight run that stands for it, world units: half the band's width,
    /// so every drawn point stays inside the band. A straight stroke with a hand's wobble becomes one band (the
    /// joints of a band per drawn segment made dips where water piled up), while a corner (the bottom of a "V",
    /// the top of a "^") stays where it was drawn.
    static constexpr float kMergeTolerance = kHalfWidth;

    /// The indices of the points where one straight run ends and the next begins, the first and the last point
    /// included (empty for fewer than two points). Every point lies within kMergeTolerance of its run.
    static std::vector<size_t> Corners(const std::vector<Vector2>& points);
    /// The outline of a band kHalfWidth either side of a → b with rounded ends (eight points, counter-clockwise
    /// or clockwise as a → b turns); a run too short to have a direction keeps the plain four corners.
    static std::vector<Vector2> Band(Vector2 a, Vector2 b);
    /// Gives the collider one path per straight run of the points (in the collider's local units) and a density
    /// that makes the line weigh what a band per drawn segment at `density` would: the bands of the segments
    /// overlap at each point, so merging them would otherwise make a line lighter than it was drawn.
    static void Build(PolygonCollider2D& collider, const std::vector<Vector2>& points, float density);
};
