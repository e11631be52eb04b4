#pragma once
/// Checks level files: they parse, their objects lie in the view and do not overlap, and the hint run waters every cup.
#include <string>
#include <vector>

#include "authoring/ToolOptions.h"

class Collider2D;

namespace LevelLinter {
/// Touching within this depth (world units) is allowed: a cup may stand on its slab.
constexpr float kTouchTolerance = 0.02f;
/// The problems of one level, one line each ("level N: ..."); empty when it is clean.
std::vector<std::string> Lint(int level);
/// Whether two built colliders overlap deeper than tolerance somewhere.
bool OverlapDeeperThan(const Collider2D& a, const Collider2D& b, float tolerance);
/// --lint-levels: every level of the range in parallel worker processes; non-zero when one has a problem.
int Main(const ToolOptions& o);
}  // namespace LevelLinter
