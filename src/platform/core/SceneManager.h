#pragma once
/// Scenes registered by name with a builder, loaded by name at the end of the frame (single-scene load).
#include <functional>
#include <string>

namespace SceneManager {
void RegisterScene(const std::string& name, std::function<void()> build);
bool HasScene(const std::string& name);
/// Replaces the current scene with the named one at the end of this frame.
void LoadScene(const std::string& name);
const std::string& activeSceneName();
/// Engine use: applies a requested load; returns true when a scene was loaded.
bool ApplyPendingLoad();
/// Listeners run after a scene has been built (systems reset per-scene state here).
int AddSceneLoadedListener(std::function<void(const std::string&)> l);
/// Listeners run after the old scene's objects are gone and before the new one is built.
int AddSceneUnloadedListener(std::function<void()> l);
void ClearRegistry();
}  // namespace SceneManager
