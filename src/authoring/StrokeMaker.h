#pragma once
/// Candidate strokes for the level tools: straight and bent lines as the pointer would draw them.
#include <vector>

#include "gameplay/HintFile.h"
#include "platform/core/Math.h"

namespace StrokeMaker {
/// Pointer spacing of a made stroke, world units (each point is one frame of drawing).
constexpr float kSpacing = 0.3f;
/// A straight stroke from a to b, points every kSpacing or a little less, both ends included.
HintFile::Line Straight(Vector2 a, Vector2 b);
/// A stroke from a to the bend and on to b.
HintFile::Line Bent(Vector2 a, Vector2 bend, Vector2 b);
/// Length of the polyline.
float Length(const HintFile::Line& l);
/// Shortest distance from p to the segment ab.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b);
}  // namespace StrokeMaker
