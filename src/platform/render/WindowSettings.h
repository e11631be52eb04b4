#pragma once
/// The window's size and fullscreen state as the player last left them, kept in a small settings file
/// beside the player state store (a setting of this machine, not progress: erasing the data keeps it).
#include <optional>
#include <string>

struct WindowSettings {
    int width = 0, height = 0;  // window size in pixels when not fullscreen
    bool fullscreen = false;

    /// The file's settings; none when it is missing or unreadable (logged) or its size is unusable.
    static std::optional<WindowSettings> Load(const std::string& path);
    /// Writes the file in one piece; false (logged) on failure.
    bool Save(const std::string& path) const;
    /// The largest window side accepted from the file, in pixels.
    static constexpr int kMaxSide = 16384;
};
