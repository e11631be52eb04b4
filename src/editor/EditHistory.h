#pragma once
/// The editor's undo and redo: every change to the level is one edit that knows how to apply and revert itself.
#include <string>
#include <vector>

#include "gameplay/LevelFormat.h"

/// One change to a level: an object added, removed or changed, or the title changed.
struct LevelEdit {
    enum class Kind { Add, Remove, Change, Title };
    Kind kind = Kind::Change;
    /// The object's place in the level's list (Add: where it goes).
    size_t index = 0;
    LevelObject before, after;  // Remove: before; Add: after; Change: both
    std::string titleBefore, titleAfter;

    static LevelEdit Add(size_t index, const LevelObject& o);
    static LevelEdit Remove(size_t index, const LevelObject& o);
    static LevelEdit Change(size_t index, const LevelObject& before, const LevelObject& after);
    static LevelEdit Title(const std::string& before, const std::string& after);

    /// Does the edit on a level in the state it was made from.
    void Apply(LevelData& level) const;
    /// Undoes it on a level in the state Apply left.
    void Revert(LevelData& level) const;
};

/// The level being edited and the edits that led to it, with the ones undone kept for redo until a new edit.
class EditHistory {
public:
    explicit EditHistory(LevelData level = {}) : _level(std::move(level)) {}

    const LevelData& level() const { return _level; }
    /// Applies an edit and keeps it; any undone edits are dropped. A change that changes nothing is not kept.
    /// Typing in the title joins the edit before it while that one also typed in the title.
    void Do(const LevelEdit& edit);
    bool CanUndo() const { return _done > 0; }
    bool CanRedo() const { return _done < _edits.size(); }
    /// False when there is nothing to undo (or redo).
    bool Undo();
    bool Redo();
    /// Ends the current run of title typing: the next title edit is an edit of its own.
    void Seal() { _sealed = true; }

private:
    LevelData _level;
    std::vector<LevelEdit> _edits;
    size_t _done = 0;  // edits applied; the rest are undone ones
    bool _sealed = true;
};
