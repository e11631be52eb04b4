#pragma once
/// App-level facts and requests: quit, product name, package identifier, target frame rate, data path.
#include <string>

namespace Application {
void Quit();
bool quitRequested();
void ClearQuit();
inline const char* productName() { return "Brimly"; }
inline const char* identifier() { return "com.brimly.game"; }
/// Frames per second the window loop aims for; −1 is the platform default (60).
int targetFrameRate();
void SetTargetFrameRate(int fps);
/// The app's private data folder (created on demand).
std::string persistentDataPath();
/// Whether the build was made with level-authoring controls.
bool isDebugBuild();
}  // namespace Application

/// Screen size in pixels and dots per inch.
namespace Screen {
int width();
int height();
float dpi();
void Set(int width, int height, float dpi);
}  // namespace Screen

/// Seeded randomness shared by the game (the --seed option sets it).
namespace Random {
void InitState(uint32_t seed);
/// Uniform float in [min, max].
float Range(float min, float max);
/// Uniform int in [min, max) like the engine's integer range.
int Range(int min, int maxExclusive);
float value();
}  // namespace Random
