#include "platform/storage/DataPaths.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace {
std::mutex g_rootMutex;
std::string g_root;

// Unset and empty variables look the same to the caller, so both fall through to the next choice.
std::string Env(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}
}  // namespace

void DataPaths::SetRoot(const std::string& dir) {
    std::lock_guard lock(g_rootMutex);
    g_root = dir;
}

std::string DataPaths::Root() {
    {
        std::lock_guard lock(g_rootMutex);
        if (!g_root.empty()) return g_root;
    }
    const std::string& folder = Application::dataFolder();
    std::string variable;
    for (char c : folder) variable += (char)std::toupper((unsigned char)c);
    std::string dir = Env(variable + "_DATA_DIR");
    if (!dir.empty()) return dir;
    dir = Env("XDG_DATA_HOME");
    if (!dir.empty()) return dir + "/" + folder;
    dir = Env("HOME");
    if (!dir.empty()) return dir + "/.local/share/" + folder;
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true)) {
        Debug::LogWarning("no data folder set and HOME is unset; using ./" + folder + "-data");
    }
    return folder + "-data";
}

std::string DataPaths::StorePath() { return Root() + "/prefs.db"; }

std::string DataPaths::FilesFolder() { return Root() + "/files"; }

std::string DataPaths::PersistentDataPath() {
    std::string dir = FilesFolder();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Debug::LogError("could not create " + dir + ": " + ec.message());
    return dir;
}

std::string DataPaths::SaveKeyPath() { return Root() + "/save.key"; }
std::string DataPaths::WindowSettingsPath() { return Root() + "/window.json"; }
