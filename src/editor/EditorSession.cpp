#include "editor/EditorSession.h"

#include "state/PlayState.h"

EditorSession& EditorSession::Current() {
    if (!PlayState::editorSession) PlayState::editorSession = std::make_shared<EditorSession>();
    return *PlayState::editorSession;
}

void EditorSession::StartNew() {
    LevelData l;
    l.name = kNewTitle;
    Open(l, "");
}

void EditorSession::Open(const LevelData& level, const std::string& storeId, std::optional<Proof> p) {
    history = EditHistory(level);
    saved = level;
    id = storeId;
    proof = std::move(p);
    savedProven = Proven();
    testing.reset();
}

bool EditorSession::Proven() const { return proof && proof->level.objects == history.level().objects; }
