#pragma once
/// Plays levels headless by drawing strokes (their hint lines, or others) and reports each result.
#include <string>
#include <vector>

#include "app/Boot.h"
#include "gameplay/HintFile.h"

namespace LevelVerifier {
struct Result {
    int level = 0;
    bool won = false;
    int stars = 0;
    float ink = 0;      // world units drawn
    float seconds = 0;  // game time from the first finished line to victory
    std::string why;    // for a lost level
};

struct RunOptions {
    unsigned seed = 1;
    float jitterPixels = 0;  // each point moved by up to this many screen pixels (seeded)
    float maxSeconds = 40;   // game time before a level counts as lost
};

/// Plays one level from a fresh store by drawing strokes (world points): pressed at the first point,
/// one point per frame, released after the last; strokes in order.
Result Play(int level, const std::vector<HintFile::Line>& strokes, const RunOptions& o);
/// The level's packaged hint lines (empty lines dropped).
std::vector<HintFile::Line> HintStrokes(int level);
std::string Format(const Result& r);
/// --verify-levels: every level of the range in parallel worker processes; non-zero when one is lost.
int Main(const Boot::Options& o, int argc, char** argv);
}  // namespace LevelVerifier
