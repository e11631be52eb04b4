/*
 * Swaps scenes in two steps around one pending request. LoadScene checks the name and records it,
 * a later request replacing an earlier one; ApplyPendingLoad then unloads the old scene, calls the
 * unloaded listeners, runs the builder and calls the loaded listeners, in that order.
 */
#include "platform/core/SceneManager.h"

#include <map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {
std::map<std::string, std::function<void()>>& registry() {
    static std::map<std::string, std::function<void()>> r;
    return r;
}
std::string g_active, g_pending;
bool g_hasPending = false;
std::vector<std::function<void(const std::string&)>> g_loaded;
std::vector<std::function<void()>> g_unloaded;
}  // namespace

namespace SceneManager {
void RegisterScene(const std::string& name, std::function<void()> build) { registry()[name] = std::move(build); }
bool HasScene(const std::string& name) { return registry().count(name) > 0; }

void LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return;
    }
    g_pending = name;
    g_hasPending = true;
}

const std::string& activeSceneName() { return g_active; }

bool ApplyPendingLoad() {
    if (!g_hasPending) return false;
    // Cleared before any callback runs, so a LoadScene made by the builder or a listener stays
    // pending for the next call.
    g_hasPending = false;
    // A copy, because such a nested LoadScene overwrites g_pending while the name is still in use.
    std::string name = g_pending;
    World::Get().UnloadScene();
    for (auto& l : g_unloaded) l();
    g_active = name;
    registry()[name]();
    for (auto& l : g_loaded) l(name);
    return true;
}

int AddSceneLoadedListener(std::function<void(const std::string&)> l) {
    g_loaded.push_back(std::move(l));
    return (int)g_loaded.size();
}
int AddSceneUnloadedListener(std::function<void()> l) {
    g_unloaded.push_back(std::move(l));
    return (int)g_unloaded.size();
}
void ClearRegistry() {
    registry().clear();
    g_active.clear();
    g_hasPending = false;
}
}  // namespace SceneManager
