#pragma once
/// The player's own levels in the private data folder: files/levels/ID.json (the record) and ID.jpg (the picture
/// taken as the level starts). Written whole or not at all; erasing all data takes them with it. Best stars of each
/// are kept in the store under Keys::StarPlayerLevel and pay nothing into the star balance.
#include <string>
#include <vector>

#include "gameplay/PlayedLevel.h"
#include "playerlevels/PlayerLevel.h"

namespace PlayerLevelStore {
/// Largest record read back: a record past it is damage.
inline constexpr size_t kMaxRecordBytes = 1u << 20;

/// One stored level, as the My levels page lists it.
struct Entry {
    std::string id;
    std::string title;
    std::string digest;
    bool proven = false;
    long long saved = 0;  // seconds since 1970 of the last save
};

/// files/levels (made by the first save; it may not exist).
std::string Folder();
/// Ids are 1 to 32 of [a-z0-9]: a file name, never a path.
bool IsValidId(const std::string& id);
/// Every readable stored level, the latest saved first; a damaged record is logged and left out.
std::vector<Entry> List();
/// Reads a stored level; false with a reason.
bool Load(const std::string& id, PlayerLevel& out, std::string& why);
/// Saves a level under id; an empty id gets a new one (written back). False with a reason, and nothing written.
bool Save(const PlayerLevel& level, std::string& id, std::string& why);
/// Removes a level, its picture and its best stars; true when it is gone.
bool Delete(const std::string& id);
/// The id of a stored level with this digest; empty when there is none.
std::string FindDigest(const std::string& digest);
/// Where a level's picture lives (it may not exist yet).
std::string PreviewPath(const std::string& id);
/// Best stars won on a level (0 until it is won).
int BestStars(const std::string& digest);
/// The play scene's request for a stored level: its best stars and picture kept here, back to My levels after.
PlayedLevel::Request PlayRequest(const std::string& id, const PlayerLevel& level);
}  // namespace PlayerLevelStore
