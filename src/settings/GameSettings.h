#pragma once
/// How this player likes the game to sound and move, kept in settings.json beside the window's settings: a
/// setting of the machine, not progress, so erasing all progress keeps it. A missing or damaged file (logged)
/// reads as the defaults.
#include <string>

struct GameSettings {
    /// 0..1 of each clip's own volume.
    float musicVolume = 1;
    float effectsVolume = 1;
    /// Calmer motion: no shakes, cards change side without turning.
    bool reduceMotion = false;

    /// The settings of this run, read from the file the first time they are asked for.
    static GameSettings& Current();
    /// Reads the file again (a new data folder, a test).
    static void Reload();
    /// Writes the current settings in one piece; false (logged) on failure.
    static bool SaveCurrent();
    /// root + "/settings.json".
    static std::string Path();

    static GameSettings Load(const std::string& path);
    bool Save(const std::string& path) const;
};
