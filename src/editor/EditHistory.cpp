#include "editor/EditHistory.h"

LevelEdit LevelEdit::Add(size_t index, const LevelObject& o) {
    LevelEdit e;
    e.kind = Kind::Add;
    e.index = index;
    e.after = o;
    return e;
}

LevelEdit LevelEdit::Remove(size_t index, const LevelObject& o) {
    LevelEdit e;
    e.kind = Kind::Remove;
    e.index = index;
    e.before = o;
    return e;
}

LevelEdit LevelEdit::Change(size_t index, const LevelObject& before, const LevelObject& after) {
    LevelEdit e;
    e.kind = Kind::Change;
    e.index = index;
    e.before = before;
    e.after = after;
    return e;
}

LevelEdit LevelEdit::Title(const std::string& before, const std::string& after) {
    LevelEdit e;
    e.kind = Kind::Title;
    e.titleBefore = before;
    e.titleAfter = after;
    return e;
}

void LevelEdit::Apply(LevelData& level) const {
    auto& objects = level.objects;
    switch (kind) {
        case Kind::Add:
            objects.insert(objects.begin() + (std::ptrdiff_t)std::min(index, objects.size()), after);
            break;
        case Kind::Remove:
            if (index < objects.size()) objects.erase(objects.begin() + (std::ptrdiff_t)index);
            break;
        case Kind::Change:
            if (index < objects.size()) objects[index] = after;
            break;
        case Kind::Title:
            level.name = titleAfter;
            break;
    }
}

void LevelEdit::Revert(LevelData& level) const {
    auto& objects = level.objects;
    switch (kind) {
        case Kind::Add:
            if (index < objects.size()) objects.erase(objects.begin() + (std::ptrdiff_t)index);
            break;
        case Kind::Remove:
            objects.insert(objects.begin() + (std::ptrdiff_t)std::min(index, objects.size()), before);
            break;
        case Kind::Change:
            if (index < objects.size()) objects[index] = before;
            break;
        case Kind::Title:
            level.name = titleBefore;
            break;
    }
}

void EditHistory::Do(const LevelEdit& edit) {
    if (edit.kind == LevelEdit::Kind::Change && edit.before == edit.after) return;
    if (edit.kind == LevelEdit::Kind::Title && edit.titleBefore == edit.titleAfter) return;
    _edits.resize(_done);
    edit.Apply(_level);
    bool typing = edit.kind == LevelEdit::Kind::Title;
    if (typing && !_sealed && !_edits.empty() && _edits.back().kind == LevelEdit::Kind::Title) {
        _edits.back().titleAfter = edit.titleAfter;
    } else {
        _edits.push_back(edit);
        ++_done;
    }
    _sealed = !typing;
}

bool EditHistory::Undo() {
    if (!CanUndo()) return false;
    _edits[--_done].Revert(_level);
    _sealed = true;
    return true;
}

bool EditHistory::Redo() {
    if (!CanRedo()) return false;
    _edits[_done++].Apply(_level);
    _sealed = true;
    return true;
}
