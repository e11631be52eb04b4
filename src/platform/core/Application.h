#pragma once
/// App-level facts and requests: quit, product name, package identifier, target frame rate (the data path is
/// storage's: platform/storage/ApplicationPaths.h).
#include <string>

#include "platform/core/Math.h"

namespace Application {
void Quit();
bool quitRequested();
void ClearQuit();
/// The game names itself at boot: its product name (the window title), its package identifier, and the
/// folder name of its data (under the user's data folder; FOLDER_DATA_DIR in capitals overrides it).
void SetIdentity(const std::string& productName, const std::string& identifier, const std::string& dataFolder);
const char* productName();
const char* identifier();
const std::string& dataFolder();
/// Frames per second the window loop aims for; −1 is the platform default (60).
int targetFrameRate();
void SetTargetFrameRate(int fps);
/// Whether the build was made with level-authoring controls.
bool isDebugBuild();
}  // namespace Application

/// Screen size in pixels and dots per inch.
namespace Screen {
int width();
int height();
float dpi();
void Set(int width, int height, float dpi);
/// A screen pixel between the engine's bottom-left origin and the top-left one of pictures; the same flip goes
/// both ways. (Window and script points also cross the letterbox: Letterbox::OutputToScreen.)
inline Vector2 FlipY(Vector2 p) { return {p.x, (float)height() - p.y}; }
}  // namespace Screen

/// Seeded randomness shared by the game (the --seed option sets it).
namespace Random {
void InitState(uint32_t seed);
/// Uniform float in [min, max).
float Range(float min, float max);
/// Uniform int in [min, max) like the engine's integer range.
int Range(int min, int maxExclusive);
float value();
}  // namespace Random
