#include "platform/storage/DataPaths.h"

#include "platform/core/Log.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace {
std::mutex g_mutex;
std::string g_root;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

void DataPaths::SetRoot(const std::string& dir) {
    std::lock_guard lock(g_mutex);
    g_root = dir;
}

std::string DataPaths::Root() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_root.empty()) return g_root;
    }
    std::string dir = Env("BRIMLY_DATA_DIR");
    if (!dir.empty()) return dir;
    dir = Env("XDG_DATA_HOME");
    if (!dir.empty()) return dir + "/brimly";
    dir = Env("HOME");
    if (!dir.empty()) return dir + "/.local/share/brimly";
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true)) {
        Debug::LogWarning("no data folder set and HOME is unset; using ./brimly-data");
    }
    return "brimly-data";
}

std::string DataPaths::StorePath() { return Root() + "/prefs.db"; }

std::string DataPaths::PersistentDataPath() {
    std::string dir = Root() + "/files";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Debug::LogError("could not create " + dir + ": " + ec.message());
    return dir;
}

std::string DataPaths::SaveKeyPath() { return Root() + "/save.key"; }
std::string DataPaths::WindowSettingsPath() { return Root() + "/window.json"; }
