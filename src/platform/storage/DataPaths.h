#pragma once
/// Where the game keeps its data: the data root and the well-known paths under it.
#include <string>

class DataPaths {
public:
    /// The `--data-dir` value; an empty string goes back to the environment lookup.
    static void SetRoot(const std::string& dir);
    /// `--data-dir`, else $FOLDER_DATA_DIR, else $XDG_DATA_HOME/folder, else $HOME/.local/share/folder, else
    /// (HOME unset, warned once) ./folder-data, where folder is the data folder the game named at boot
    /// (Application::SetIdentity) and FOLDER its capitals.
    static std::string Root();
    /// The player state store: root + "/prefs.db".
    static std::string StorePath();
    /// Files the game writes (saves, captures): root + "/files", created on demand.
    static std::string PersistentDataPath();
    /// The same folder, not created: for a look that leaves a new data folder as it was.
    static std::string FilesFolder();
    /// The save cipher key: root + "/save.key", outside files/ so erasing files keeps it.
    static std::string SaveKeyPath();
    /// The window's remembered size: root + "/window.json", a setting that erasing the data keeps.
    static std::string WindowSettingsPath();
};
