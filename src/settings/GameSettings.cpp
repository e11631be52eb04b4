#include "settings/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"

namespace {
GameSettings g_current;
bool g_loaded = false;

// A volume out of the file: a number kept within 0..1; anything else is the default.
float Volume(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    double v = it->get<double>();
    return std::isfinite(v) ? (float)std::clamp(v, 0.0, 1.0) : fallback;
}
}  // namespace

std::string GameSettings::Path() { return DataPaths::Root() + "/settings.json"; }

GameSettings GameSettings::Load(const std::string& path) {
    GameSettings s;
    if (!FileIO::Exists(path)) return s;
    std::string text;
    nlohmann::json j;
    if (FileIO::ReadAllText(path, text)) j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        Debug::LogWarning("the settings in " + path + " are unreadable; using the default settings");
        return s;
    }
    s.musicVolume = Volume(j, "musicVolume", s.musicVolume);
    s.effectsVolume = Volume(j, "effectsVolume", s.effectsVolume);
    if (auto it = j.find("reduceMotion"); it != j.end() && it->is_boolean()) s.reduceMotion = it->get<bool>();
    return s;
}

bool GameSettings::Save(const std::string& path) const {
    nlohmann::json j{{"musicVolume", musicVolume}, {"effectsVolume", effectsVolume}, {"reduceMotion", reduceMotion}};
    if (FileIO::WriteAllText(path, j.dump(1) + "\n")) return true;
    Debug::LogWarning("the settings could not be written to " + path);
    return false;
}

GameSettings& GameSettings::Current() {
    if (!g_loaded) Reload();
    return g_current;
}

void GameSettings::Reload() {
    g_current = Load(Path());
    g_loaded = true;
}

bool GameSettings::SaveCurrent() { return Current().Save(Path()); }
