#pragma once
/// How hard a level is to stumble on: the share of random single strokes that win it.
#include "authoring/ToolOptions.h"

namespace DifficultyCheck {
/// Random strokes played per level unless --runs says otherwise.
constexpr int kStrokes = 300;
/// Share of the strokes that bend once; the rest are straight.
constexpr float kBentShare = 0.5f;
/// The share (0 to 1) of count random single strokes that win the level; negative when it does not build.
float WinShare(int level, int count, unsigned seed);
/// --difficulty: every level of the range in parallel; prints each level's share and the mean of each chapter.
int Main(const ToolOptions& o);
}  // namespace DifficultyCheck
