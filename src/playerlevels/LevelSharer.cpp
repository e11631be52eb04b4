#include "playerlevels/LevelSharer.h"

#include <filesystem>

#include "platform/bridge/AddressOpener.h"
#include "platform/bridge/Clipboard.h"
#include "platform/core/Log.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/FileIO.h"
#include "playerlevels/SharedLevelFile.h"

namespace LevelSharer {
std::string Folder() {
    std::string dir = Application::persistentDataPath() + "/shared";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Debug::LogError("could not create " + dir + ": " + ec.message());
    return dir;
}

std::string Write(const PlayerLevel& level, std::string& why) {
    if (!level.proven || level.solution.empty()) {
        why = "only a level won in its test can be shared";
        return "";
    }
    const std::string base = PlayerLevel::SafeFileName(level.title), dir = Folder();
    const std::string digest = level.Digest();
    for (int n = 1; n < 1000; ++n) {
        std::string path = dir;
        path += '/';
        path += base;
        if (n > 1) path += '-';
        if (n > 1) path += std::to_string(n);
        path += SharedLevelFile::kExtension;
        // The same level shared again keeps its file; another level under the same title gets a name of its own.
        PlayerLevel there;
        std::string ignored;
        if (FileIO::Exists(path) && !(SharedLevelFile::ReadFile(path, there, ignored) && there.Digest() == digest))
            continue;
        if (!FileIO::WriteAllText(path, SharedLevelFile::Write(level))) {
            why = "the data folder cannot be written";
            return "";
        }
        return path;
    }
    why = "too many shared levels have this title";
    return "";
}

std::string Share(const PlayerLevel& level) {
    std::string why;
    std::string path = Write(level, why);
    if (path.empty()) return "Not shared: " + why;
    AddressOpener::Open(Folder());
    if (!Clipboard::SetText(path)) return "Level file saved in " + Folder();
    return kShared;
}
}  // namespace LevelSharer
