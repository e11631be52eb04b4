#pragma once
/// Finds a level's solution: tries straight and bent strokes headless in parallel and keeps the shortest robust win.
#include <string>
#include <vector>

#include "authoring/LevelProbe.h"
#include "authoring/ToolOptions.h"
#include "gameplay/HintFile.h"

namespace LevelAuthor {
/// Robustness runs a solution must pass (RobustNeeded of them), each point jittered by kJitterPixels.
constexpr int kRobustRuns = 20;
constexpr float kJitterPixels = 4;
/// Straight strokes tried, then bent ones made from the straight strokes that brought the most water.
constexpr int kStraightBudget = 240;
constexpr int kBentBudget = 120;

/// Straight strokes between free points of the level that cross a pump's stream, shortest first, at most
/// budget of them, no longer than maxLength.
std::vector<HintFile::Line> StraightCandidates(const LevelProbe& probe, float maxLength, int budget);
/// Two-segment strokes made from a straight one: its middle pushed sideways, its end bent down.
std::vector<HintFile::Line> BentVariants(const HintFile::Line& straight);
/// ThreeStarLength for a solution of this ink: 1.2 × ink rounded up to a tenth (an exact tenth stays). The level
/// generator (tools/levels/level.py, star_length_for) does the same arithmetic.
float StarLengthFor(float ink);
/// --author-level N [--write] [--check]: search (or with --check, check the existing hint); with --write,
/// store the hint, the level's three-star length and the stock preview in the authoring assets folder.
int Main(const ToolOptions& o);
}  // namespace LevelAuthor
