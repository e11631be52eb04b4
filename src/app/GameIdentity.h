#pragma once
/// What the game tells the engine about itself at boot: its name, package identifier, data folder and layers.
namespace GameIdentity {
constexpr const char* kProductName = "Brimly";
constexpr const char* kIdentifier = "com.brimly.game";
#ifndef BRIMLY_VERSION
#define BRIMLY_VERSION "0.0.0"
#endif
constexpr const char* kVersion = BRIMLY_VERSION;  // the project's version, set by the build
constexpr const char* kDataFolder = "brimly";     // under the user's data folder; $BRIMLY_DATA_DIR overrides it

/// Names the product and the game's layers ("Liquid" is the water pass's); done before the platform starts.
void Apply();
}  // namespace GameIdentity
