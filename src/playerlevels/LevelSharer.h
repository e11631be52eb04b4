#pragma once
/// Sharing a proven level: its shared file written into a folder of the data folder, that folder opened for the
/// player (to attach the file to a message), and the file's path put on the clipboard.
#include <string>

#include "playerlevels/PlayerLevel.h"

namespace LevelSharer {
/// What the player reads once the file is written and its path is on the clipboard.
inline constexpr const char* kShared = "Level file saved; its path is on the clipboard";
/// files/shared (created on demand).
std::string Folder();
/// Writes the level's shared file into Folder() as TITLE.brimlevel (TITLE-2... when another level holds that
/// name); its path, or empty with a reason. An unproven level is not written.
std::string Write(const PlayerLevel& level, std::string& why);
/// Writes the file, opens its folder and copies its path to the clipboard; the note to show the player.
std::string Share(const PlayerLevel& level);
}  // namespace LevelSharer
