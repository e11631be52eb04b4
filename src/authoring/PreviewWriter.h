#pragma once
/// Writes the stock level previews: plays a level's hint and keeps the picture the victory routine takes.
#include <string>
#include <vector>

#include "authoring/ToolOptions.h"
#include "gameplay/HintFile.h"

namespace PreviewWriter {
/// Plays the level with these strokes and copies the victory picture to the authoring previews folder
/// (previews/N.jpg). False with a reason when the level is not won or no picture was taken.
bool Capture(int level, const std::vector<HintFile::Line>& strokes, std::string& why);
/// --capture-previews: every level of the range in parallel worker processes; non-zero when one fails.
int Main(const ToolOptions& o);
}  // namespace PreviewWriter
