#pragma once
/// Checks level files: they parse, their objects lie in the view and do not overlap, and the hint run waters every cup.
#include <string>
#include <vector>

#include "authoring/ToolOptions.h"

class Collider2D;
struct LevelData;

namespace LevelLinter {
/// Touching within this depth (world units) is allowed: a cup may stand on its slab.
constexpr float kTouchTolerance = 0.02f;
/// Thinnest wall, heat plate or obstacle side, and smallest peg radius (world units) a level may have:
/// anything thinner is not a shape a player can see or water can rest on.
constexpr float kMinSide = 0.05f;
/// What the file alone shows: a level without a cup, a wall or peg too small to be a shape, a polygon
/// whose outline crosses or touches itself (it would be drawn but have no physics).
std::vector<std::string> LintData(const LevelData& level);
/// The problems of one level, one line each ("level N: ..."); empty when it is clean.
std::vector<std::string> Lint(int level);
/// Whether two built colliders overlap deeper than tolerance somewhere.
bool OverlapDeeperThan(const Collider2D& a, const Collider2D& b, float tolerance);
/// --lint-levels: every level of the range in parallel worker processes; non-zero when one has a problem.
int Main(const ToolOptions& o);
}  // namespace LevelLinter
