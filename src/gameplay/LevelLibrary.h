#pragma once
/// The level templates of the play scene, read once from the package and kept for the run.
#include <vector>

#include "gameplay/LevelFormat.h"

namespace LevelLibrary {
/// Entry N − 1 builds level N; a level whose file is missing or malformed gets an empty template (logged once).
const std::vector<Template>& Templates();
/// The parsed level, or none when its file is missing or malformed.
const LevelData* Level(int n);
/// Forgets what was read (tests, tools that rewrite level files).
void Reset();
}  // namespace LevelLibrary
