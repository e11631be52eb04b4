#pragma once
/// The level tools of the command line (verify, shortcuts, lint, previews, authoring) and what they share.
#include <functional>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "authoring/ToolOptions.h"

namespace AuthoringTools {
/// brimly-tools: reads the command line and runs the tool it asks for; the process exit status.
int Main(int argc, char** argv);
/// Runs the tool the options ask for; the process exit status.
int Run(const ToolOptions& o);

/// "FROM-TO", "N" or "all" (1 to the last level); false for anything else.
bool ParseRange(const std::string& s, int& from, int& to);
/// Opens the asset package the options name (default: beside the binary); it stays open across the level runs.
bool OpenPackage(const ToolOptions& o);
/// Whether the open package holds level n's file.
bool LevelPresent(int level);

/// Runs perLevel for each level of the range: in this process for one level, else one worker process per
/// level (the same tool narrowed to that level), as many at once as there are cores. perLevel prints its
/// level's line and returns 0 when the level passes. A level without a file is skipped while the package
/// does not yet hold every level, and fails once it does. Prints the lines in level order and a summary
/// (then hands the lines to summary, when given); returns 0 when every level passed. A level whose check ran
/// before under the same key (CheckCache) takes the kept result instead of playing again.
int ForEachLevel(const ToolOptions& o, const std::string& option, const std::string& range, const char* what,
                 const std::function<int(int)>& perLevel,
                 const std::function<void(const std::vector<std::string>&)>& summary = {});
/// The command-line arguments that give a worker the same tool settings (package, seed, runs, jitter).
std::vector<std::string> SharedArgs(const ToolOptions& o);
/// Options that boot the play scene of a level headless and silent, from a fresh store in dataDir, with the
/// asset package the tool opened.
Boot::Options LevelRun(int level, const std::string& dataDir, unsigned seed);
/// The number after the word `name` in a result line, or fallback.
float FieldAfter(const std::string& line, const std::string& name, float fallback = -1);
}  // namespace AuthoringTools
