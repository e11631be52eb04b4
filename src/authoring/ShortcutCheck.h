#pragma once
/// Looks for cheap wins past the first levels: no single straight stroke of under half the hint's ink may win.
#include <string>
#include <vector>

#include "authoring/LevelProbe.h"
#include "authoring/ToolOptions.h"
#include "gameplay/HintFile.h"

namespace ShortcutCheck {
/// Levels up to this one may be won by any stroke.
constexpr int kFreeLevels = 10;
/// Strokes tried per level.
constexpr int kCandidates = 30;
/// Straight strokes shorter than maxLength that water is likely to meet: across the pumps' fall lines and
/// near the cups, starting in free space and not stopped at their first step; at most count, the likeliest first.
std::vector<HintFile::Line> Candidates(const LevelProbe& probe, float maxLength, int count);
/// Tries the candidates against the hint's ink; false with the winning stroke described in report.
bool NoShortcut(int level, const std::vector<HintFile::Line>& hint, unsigned seed, std::string& report);
/// --check-shortcuts: every level of the range in parallel worker processes; non-zero when a shortcut wins.
int Main(const ToolOptions& o);
}  // namespace ShortcutCheck
