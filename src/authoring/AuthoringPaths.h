#pragma once
/// Where level-authoring tools write: the assets folder of the source tree the game was built from, and the
/// folder of the throwaway data folders their game runs use.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace AuthoringPaths {
/// $BRIMLY_AUTHORING_ASSETS, else the source tree's assets/ folder. The build names its source tree in a file
/// beside the programs rather than in them, so that the same sources built in two trees are the same program
/// (the level checks' kept results are keyed by the program's bytes).
inline std::string AssetsDir() {
    if (const char* e = std::getenv("BRIMLY_AUTHORING_ASSETS"); e && *e) return e;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string source;
    if (!ec) std::getline(std::ifstream(exe.parent_path() / "brimly-source-dir"), source);
    if (source.empty()) source = ec ? std::string("..") : exe.parent_path().parent_path().string();
    return source + "/assets";
}

/// The folder a level run's own data folder goes in: $TMPDIR when it is set, else /dev/shm where it can be
/// written, else the system's temporary folder. Every run opens a fresh player store, whose writes are synced to
/// disk; in memory a check of thousands of runs does not wait on the disk.
inline std::filesystem::path ScratchDir() {
    if (const char* t = std::getenv("TMPDIR"); t && *t) return t;
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path(ec);
}
}  // namespace AuthoringPaths
