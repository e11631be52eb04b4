#pragma once
/// Writes the stock level previews: the level as the player first sees it, before any stroke.
#include <string>

#include "authoring/ToolOptions.h"

namespace PreviewWriter {
/// Frames the play scene runs before the picture is taken: long enough for the scene-change cover to lift.
constexpr int kSettleFrames = 90;
/// Starts the level, photographs it once the cover is gone, and copies the picture to the authoring previews
/// folder (previews/N.jpg). The hint is not drawn, so the picture does not give the solution away. False with a
/// reason when the level does not build or no picture was taken.
bool Capture(int level, std::string& why);
/// --capture-previews: every level of the range in parallel worker processes; non-zero when one fails.
int Main(const ToolOptions& o);
}  // namespace PreviewWriter
