/*
 * Levels are read on the first call to Templates or Level and stay in one shared g_lib until Reset
 * drops them.
 */
#include "gameplay/LevelLibrary.h"

#include <memory>

#include "platform/core/Log.h"
#include "state/PlayState.h"

namespace {
struct Library {
    std::vector<Template> templates;
    std::vector<std::unique_ptr<LevelData>> levels;
    bool loaded = false;
};
Library g_lib;

void Load() {
    if (g_lib.loaded) return;
    // Set before reading, so a failed level is not tried again before a Reset.
    g_lib.loaded = true;
    int n = PlayState::totalLevel;
    g_lib.templates.assign(n, Template());
    g_lib.levels.clear();
    g_lib.levels.resize(n);
    for (int i = 1; i <= n; ++i) {
        auto data = std::make_unique<LevelData>();
        std::string err;
        if (!LevelFormat::Load(i, *data, err)) {
            Debug::LogError("level " + std::to_string(i) + ": " + err);
            continue;
        }
        // The slot overrides the number in the file; MakeTemplate copies the data, so this must
        // come first.
        data->number = i;
        g_lib.templates[i - 1] = LevelFormat::MakeTemplate(*data);
        g_lib.levels[i - 1] = std::move(data);
    }
}
}  // namespace

namespace LevelLibrary {
const std::vector<Template>& Templates() {
    Load();
    return g_lib.templates;
}
const LevelData* Level(int n) {
    Load();
    return (n >= 1 && n <= (int)g_lib.levels.size()) ? g_lib.levels[n - 1].get() : nullptr;
}
// Pointers obtained from Level dangle after this.
void Reset() { g_lib = Library(); }
}  // namespace LevelLibrary
