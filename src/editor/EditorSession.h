#pragma once
/// The level on the editor's bench for the whole run. It outlives the editor scene, so a test play comes back to the
/// level with its undo history, and the menu's "Create" or a saved level's "Edit" put a level on it.
#include <string>

#include "editor/EditHistory.h"

class EditorSession {
public:
    static EditorSession& Current();

    /// A new empty level.
    void StartNew();
    /// A level to go on editing (a saved one); id is its name in the store, empty for none.
    void Open(const LevelData& level, const std::string& id);

    EditHistory history;
    /// The store's name of the level once saved; empty until then.
    std::string id;
    /// The title a new level starts with.
    static constexpr const char* kNewTitle = "My level";
};
