#pragma once
/// The file a player shares a level in, TITLE.brimlevel: one JSON object with the format version, the game version
/// that wrote it, the title, the level, its proven solution and the level's digest. The same content compressed
/// and encoded on one line is the level code, small enough for a chat message.
#include <string>

#include "playerlevels/PlayerLevel.h"

namespace SharedLevelFile {
/// The latest format this game reads; a file of a later one was made by a newer game. Format 2 brought a pump's
/// strength: a level with none but the usual pumps is still written as format 1, so an older game reads it.
inline constexpr int kFormat = 2;
/// The format a level is written in: the oldest that holds everything in it.
int FormatFor(const LevelData& level);
/// Largest shared file read, and largest content a level code may unpack into.
inline constexpr size_t kMaxFileBytes = 256u << 10;
/// Longest level code read (a few KB is usual).
inline constexpr size_t kMaxCodeBytes = 64u << 10;
/// The file's ending.
inline constexpr const char* kExtension = ".brimlevel";
/// What a level code starts with.
inline constexpr const char* kCodePrefix = "brimly-level:";

/// Why a file was refused, in the player's words.
inline constexpr const char* kDamaged = "damaged file";
inline constexpr const char* kNewer = "made by a newer version of the game";
inline constexpr const char* kTooLarge = "the file is too large";
inline constexpr const char* kUnproven = "it has no proven solution";

/// The file's text for a proven level.
std::string Write(const PlayerLevel& level);
/// Reads a shared file's text into a proven level; false with one of the reasons above (the log gets the detail).
bool Read(const std::string& text, PlayerLevel& out, std::string& why);
/// Reads a shared file from disk (at most kMaxFileBytes; a device or a folder is refused).
bool ReadFile(const std::string& path, PlayerLevel& out, std::string& why);
/// The file name the level is shared under: its title made safe, with the ending.
std::string FileName(const PlayerLevel& level);

/// The level code of a proven level: kCodePrefix and the Base64 of the compressed file text.
std::string Code(const PlayerLevel& level);
/// Reads a level code (spaces and line breaks a chat put in are ignored) as Read does.
bool ReadCode(const std::string& code, PlayerLevel& out, std::string& why);
/// The shared file's text a level code carries; false with a reason.
bool CodeText(const std::string& code, std::string& text, std::string& why);
}  // namespace SharedLevelFile
