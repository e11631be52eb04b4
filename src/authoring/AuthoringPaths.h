#pragma once
/// Where level-authoring tools write: the assets folder of the source tree the game was built from.
#include <cstdlib>
#include <string>

namespace AuthoringPaths {
/// $BRIMLY_AUTHORING_ASSETS, else the source tree's assets/ folder.
inline std::string AssetsDir() {
    if (const char* e = std::getenv("BRIMLY_AUTHORING_ASSETS"); e && *e) return e;
    return std::string(BRIMLY_SOURCE_DIR) + "/assets";
}
}  // namespace AuthoringPaths
