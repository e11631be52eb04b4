#pragma once
/// Checks level files: they parse, their objects lie in the view and do not overlap, and the hint run waters every cup.
#include <string>
#include <vector>

#include "authoring/ToolOptions.h"
#include "gameplay/LevelLint.h"

class Collider2D;
struct LevelData;

namespace LevelLinter {
/// Touching within this depth (world units) is allowed: a cup may stand on its slab.
constexpr float kTouchTolerance = LevelLint::kTouchTolerance;
/// What the file alone shows (LevelLint::CheckData), one line each.
std::vector<std::string> LintData(const LevelData& level);
/// The problems of one level, one line each ("level N: ..."); empty when it is clean.
std::vector<std::string> Lint(int level);
/// Whether two built colliders overlap deeper than tolerance somewhere.
bool OverlapDeeperThan(const Collider2D& a, const Collider2D& b, float tolerance);
/// --lint-levels: every level of the range in parallel worker processes; non-zero when one has a problem.
int Main(const ToolOptions& o);
}  // namespace LevelLinter
