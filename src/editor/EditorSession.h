#pragma once
/// The level on the editor's bench for the whole run. It outlives the editor scene, so a test play comes back to the
/// level with its undo history, and the menu's "Create" or a saved level's "Edit" put a level on it.
#include <optional>
#include <string>
#include <vector>

#include "editor/EditHistory.h"
#include "gameplay/Solution.h"

class EditorSession {
public:
    /// A win of a test play: its strokes with their frames and its ink, and the level it won.
    struct Proof {
        std::vector<SolutionStroke> strokes;
        float ink = 0;  // world units, as the ink meter counted them
        LevelData level;
    };

    /// The bench, kept in the register of process-wide values (made on first use).
    static EditorSession& Current();

    /// A new empty level.
    void StartNew();
    /// A level to go on editing (a saved one); id is its name in the store, empty for none; proof is the win that
    /// proved it, when it has one.
    void Open(const LevelData& level, const std::string& id, std::optional<Proof> proof = std::nullopt);
    /// Whether the level on the bench is the one a test play won: a change to any object makes it a draft again
    /// (its title is no part of it), and undoing the change proves it again.
    bool Proven() const;

    EditHistory history;
    /// The store's name of the level once saved; empty until then.
    std::string id;
    std::optional<Proof> proof;
    /// The level as it was last saved (or opened), and whether it was proven then: leaving with anything else (a
    /// change, or a win not kept yet) asks first.
    LevelData saved;
    bool savedProven = false;
    /// Whether the bench holds changes not saved.
    bool Unsaved() const { return !(history.level() == saved) || Proven() != savedProven; }
    /// The level handed to a test play, until the editor reads how it went.
    std::optional<LevelData> testing;
    /// The title a new level starts with.
    static constexpr const char* kNewTitle = "My level";
};
