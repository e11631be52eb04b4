/*
 * Turns the remembered window into a small JSON object and back, refusing sizes no window could
 * use.
 */
#include "platform/render/WindowSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/FileIO.h"

std::optional<WindowSettings> WindowSettings::Load(const std::string& path) {
    if (!FileIO::Exists(path)) return std::nullopt;
    std::string text;
    if (!FileIO::ReadAllText(path, text)) return std::nullopt;
    // With exceptions off, broken text yields a value that is not an object, so both sides read as
    // 0 and the warning below is reached.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    auto side = [&](const char* key) {
        auto it = j.is_object() ? j.find(key) : j.end();
        return it != j.end() && it->is_number_integer() ? it->get<long long>() : 0LL;
    };
    long long w = side("width"), h = side("height");
    // Compared as long long before the casts, so 5000000000 is refused here instead of wrapping in
    // an int.
    if (w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide) {
        // A positive width proves j is an object; a missing or non-boolean entry means windowed.
        auto fs = j.find("fullscreen");
        return WindowSettings{(int)w, (int)h, fs != j.end() && fs->is_boolean() && fs->get<bool>()};
    }
    Debug::LogWarning("the window settings in " + path + " are unreadable; using the default window");
    return std::nullopt;
}

bool WindowSettings::Save(const std::string& path) const {
    nlohmann::json j{{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    return FileIO::WriteAllText(path, j.dump() + "\n");
}
