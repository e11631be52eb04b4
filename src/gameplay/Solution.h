#pragma once
/// A level's solution as a player drew it: strokes of world points, each stamped with the frame of the play scene
/// it was drawn in (counted from the scene's first frame). Without the frames it is a hint file's lines.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "gameplay/HintFile.h"
#include "platform/core/Math.h"

struct SolutionPoint {
    Vector2 pos;    // world units
    int frame = 0;  // frames after the play scene's first one; never decreasing along a solution
};
using SolutionStroke = std::vector<SolutionPoint>;

namespace Solution {
/// Most strokes, points and frames a solution may hold: far beyond any drawing, small enough to replay at once.
inline constexpr size_t kMaxStrokes = 64;
inline constexpr size_t kMaxPoints = 20000;
inline constexpr int kMaxFrame = 60 * 60 * 5;  // five minutes of play
/// Ink of the strokes as the line drawer counts it: a segment is taken once the pointer is a minimum step away.
float Ink(const std::vector<SolutionStroke>& strokes);
float InkOf(const std::vector<HintFile::Line>& lines);
/// ThreeStarLength for a solution of this ink, the rule of the stock levels: 1.2 × ink rounded up to a tenth (an
/// exact tenth stays).
float StarLengthFor(float ink);
/// The strokes as hint lines (the frames left out).
std::vector<HintFile::Line> Lines(const std::vector<SolutionStroke>& strokes);
/// As JSON: a list of strokes, each a list of [x, y, frame].
nlohmann::json ToJson(const std::vector<SolutionStroke>& strokes);
/// Reads ToJson's form; false with a reason for anything malformed or past the limits above.
bool FromJson(const nlohmann::json& j, std::vector<SolutionStroke>& out, std::string& error);
}  // namespace Solution
