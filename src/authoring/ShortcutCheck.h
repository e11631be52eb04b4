#pragma once
/// Looks for wins by one straight stroke: anywhere in the play area, of any length a line's ink allows.
#include <string>
#include <vector>

#include "authoring/LevelProbe.h"
#include "authoring/ToolOptions.h"
#include "gameplay/HintFile.h"

namespace ShortcutCheck {
/// Levels up to this one may be won by any stroke.
constexpr int kFreeLevels = 10;
/// Strokes aimed at the streams and cups, each under half the hint's ink, tried per level.
constexpr int kCandidates = 30;
/// Straight strokes spread over the whole play area and every length, tried per level after those; many more
/// on a level marked as having no straight solution, where finding one is a failure.
constexpr int kAreaStrokes = 80, kMarkedAreaStrokes = 400;

/// Straight strokes shorter than maxLength that water is likely to meet: across the pumps' fall lines and
/// near the cups, starting in free space and not stopped at their first step; at most count, the likeliest first.
std::vector<HintFile::Line> Candidates(const LevelProbe& probe, float maxLength, int count);
/// Strokes from random free starts spread evenly over the play area, in random directions, with lengths
/// from short up to maxLength, cut at the edge of the play area. A share bentShare of them bend once
/// (straight otherwise). The same seed gives the same strokes.
std::vector<HintFile::Line> RandomStrokes(const LevelProbe& probe, float maxLength, int count, unsigned seed,
                                          float bentShare = 0);
/// Straight strokes near the hint's own: the chord of each hint line, moved a little and drawn longer.
std::vector<HintFile::Line> HintChords(const LevelProbe& probe, const std::vector<HintFile::Line>& hint);
/// Most ink a single line may take in a level: the drawer stops it once it is past this.
float LineBudget(float threeStarLength);

struct Outcome {
    bool ok = true;             // false when the level breaks a rule below
    bool straightWins = false;  // some straight stroke won
    int tried = 0;
    std::string report;
};
/// Plays the aimed candidates, the hint's chords and then the area strokes, until one wins. Past the free levels a win
/// with less than half the hint's ink fails; a level marked as having no straight solution fails on any win.
Outcome Check(int level, const std::vector<HintFile::Line>& hint, unsigned seed);
/// --check-shortcuts: every level of the range in parallel worker processes; non-zero when a level fails.
int Main(const ToolOptions& o);
}  // namespace ShortcutCheck
