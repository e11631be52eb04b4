#pragma once
/// How hard a level is: how closely a winning stroke must follow its hint, how many strokes it takes, how much
/// water it can spare.
#include <random>
#include <vector>

#include "authoring/ToolOptions.h"
#include "gameplay/HintFile.h"

namespace DifficultyCheck {
/// How far (world units) each end of a stroke may miss where the hint puts it, tried from the smallest up.
inline constexpr float kMisses[] = {0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.55f, 0.75f};
/// Plays at each miss unless --runs says otherwise.
constexpr int kRuns = 12;

/// What a level's hint tells about its difficulty.
struct Measure {
    float tolerance = 0;    // the largest miss at which at least half of the plays still win (0: not even the smallest)
    int strokes = 0;        // the hint's strokes
    float ink = 0;          // the hint's ink
    float inkMargin = 0;    // ThreeStarLength over the hint's ink: how much more a player's stroke may spend
    float waterMargin = 0;  // the pumps' droplets over what the cups need
    float seconds = 0;      // game time the plain hint takes to fill the cups
    bool won = false;       // whether the plain hint won at all
};

/// The score, about 0 (any stroke near the idea wins) to 10 (hair-fine aim, many strokes, no water to spare):
/// the precision's part grows with the log of how much closer than the largest miss the strokes must land.
float Score(const Measure& m);
/// The hint with each stroke aimed off as a hand does: its two ends each moved by up to miss (anywhere in a disc),
/// the points between moved in proportion to how far along the stroke they lie.
std::vector<HintFile::Line> Missed(const std::vector<HintFile::Line>& hint, float miss, std::mt19937& rng);
/// Plays the level's hint and its misses; a measure with won false when the hint does not win or the level
/// does not build.
Measure MeasureLevel(int level, int runs);
/// --difficulty: every level of the range in parallel; prints each level's measure and score, then a table per
/// level and the means of each chapter (the curve).
int Main(const ToolOptions& o);
}  // namespace DifficultyCheck
