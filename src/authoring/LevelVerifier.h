#pragma once
/// Plays levels headless by drawing strokes (their hint lines, or others) and reports each result.
#include <functional>
#include <string>
#include <vector>

#include "app/LevelProof.h"
#include "authoring/ToolOptions.h"
#include "gameplay/HintFile.h"

namespace LevelVerifier {
struct Result {
    int level = 0;
    bool won = false;
    int stars = 0;
    float ink = 0;      // world units drawn
    float seconds = 0;  // game time from the first finished line to the end of the run
    int water = 0;      // most droplets the cups held at once (at most a full cup's worth each)
    std::string why;    // for a lost level
};

struct RunOptions {
    unsigned seed = 1;
    float jitterPixels = 0;     // each point moved by up to this many screen pixels (seeded)
    float pointsPerFrame = 1;   // drawing speed: how far along its points a stroke moves each frame
    float maxSeconds = 40;      // game time after play starts before a level counts as lost
    bool stopWhenLost = true;   // end the run once the cups cannot fill any more
    float stallSeconds = 0;     // also end it once all water is out and the cups gained none for this long (0: never)
    float afterWinSeconds = 0;  // keep playing after the win (the victory picture is taken 0.12 s in)
    std::string keepDataDir;    // the run's data folder, left in place afterwards; empty: a temporary one
    std::function<void()> onFrame;  // after every frame of play (the scene is live)
};

/// A turn of a stroke sharper than this (degrees) is a corner, which a hand slows into whatever its speed.
constexpr float kCornerDegrees = 25;
/// Indices of a stroke's points where it starts, turns by more than kCornerDegrees, is held (a point repeated:
/// a pause, one frame for each repeat whatever the speed), and ends.
std::vector<size_t> Corners(const HintFile::Line& line);
/// Plays one level from a fresh store by drawing strokes (world points): pressed at the first point,
/// moved along them at pointsPerFrame from corner to corner (between two points the pointer lies on the
/// segment joining them), released on the last; strokes in order.
Result Play(int level, const std::vector<HintFile::Line>& strokes, const RunOptions& o);
/// The level's packaged hint lines (empty lines dropped).
std::vector<HintFile::Line> HintStrokes(int level);
/// Ink of strokes as the line drawer counts it: a segment is taken once the pointer is a minimum step away.
float InkOf(const std::vector<HintFile::Line>& strokes);
std::string Format(const Result& r);
/// Wins of a robustness test: seeds 1..runs, each with every point jittered and its own drawing speed
/// between half and twice one point a frame (it stops early once it cannot pass).
/// Each lost run is added to lost, when given, as "seed K at S points a frame: why".
int RobustWins(int level, const std::vector<HintFile::Line>& strokes, float jitterPixels, int runs,
               std::vector<std::string>* lost = nullptr);
/// The drawing speed of robustness run k (points per frame, 0.5 to 2, fixed by k).
float RunSpeed(unsigned k);
/// Seeds of the game's randomness (where the droplets appear) the plain hint is played on when --seeds does
/// not say: each must win with three stars. See the README's level authoring section for why this many.
constexpr int kDefaultSeeds = LevelProof::kSeeds;
/// The strokes played on `seeds` seeds in a row from first.seed on, each from a fresh store with first's
/// other settings: the results in seed order.
std::vector<Result> SeedRuns(int level, const std::vector<HintFile::Line>& strokes, const RunOptions& first, int seeds);
/// Wins a robustness test needs: four in five.
int RobustNeeded(int runs);
/// --verify-levels: every level of the range in parallel worker processes; non-zero when one is lost, won
/// with fewer than three stars, or (with --runs) not robust.
int Main(const ToolOptions& o);
/// --verify-level-file FILE: the proof a shared level passes before the game lists it; prints
/// "TITLE: listed ink L robust W/N" or "FILE: refused (REASON)"; 0 when it would be listed.
int MainFile(const ToolOptions& o);
}  // namespace LevelVerifier
