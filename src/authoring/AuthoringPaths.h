#pragma once
/// Where level-authoring tools write: the assets folder of the source tree the game was built from.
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
}  // namespace AuthoringPaths
