#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {
// FileIO writes through "<name>.tmp-<pid>-<n>"; this is the pid when the name is one of those.
long TempWriter(const std::string& name) {
    size_t at = name.rfind(".tmp-");
    if (at == std::string::npos) return -1;
    std::string rest = name.substr(at + 5);
    size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789-") != std::string::npos) return -1;
    return std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
}

bool Running(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

std::string Folder() { return DataPaths::Root() + "/files"; }
}  // namespace

std::string DataFolder::ErasingPath() { return DataPaths::Root() + "/files.erasing"; }

bool DataFolder::EraseAll() {
    std::error_code ec;
    const std::string folder = Folder(), aside = ErasingPath();
    // Moving the folder aside is one step that a kill cannot cut in half; it comes back if the keys stay.
    fs::remove_all(aside, ec);
    bool moved = false;
    if (fs::exists(folder, ec)) {
        fs::rename(folder, aside, ec);
        if (ec) {
            Debug::LogError("could not erase the data folder " + folder + ": " + ec.message());
            return false;
        }
        moved = true;
        FileIO::SyncParentFolder(aside);
    }
    PlayerPrefs::Transaction erase;
    PlayerPrefs::DeleteAll();
    if (!erase.Commit()) {
        if (moved) fs::rename(aside, folder, ec);
        Debug::LogError("the player's data could not be erased; nothing was changed");
        return false;
    }
    if (!FileIO::DeleteDirectory(aside)) Debug::LogWarning("the erased data folder is removed at the next start");
    return true;
}

void DataFolder::TidyAtStart() {
    std::error_code ec;
    const std::string folder = Folder(), aside = ErasingPath();
    if (PlayerPrefs::IsOpen() && fs::exists(aside, ec)) {
        // The keys tell how far the erase went: all gone means it landed, any left means it did not.
        if (PlayerPrefs::AllSorted().empty()) {
            FileIO::DeleteDirectory(aside);
        } else if (!fs::exists(folder, ec)) {
            fs::rename(aside, folder, ec);
            Debug::LogWarning("an erase of the player's data was interrupted; the data folder is back");
        }
    }
    if (!fs::is_directory(folder, ec)) return;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        long writer = TempWriter(it->path().filename().string());
        if (writer > 0 && !Running(writer)) fs::remove(it->path(), ec);
    }
}
