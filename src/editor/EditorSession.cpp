#include "editor/EditorSession.h"

EditorSession& EditorSession::Current() {
    static EditorSession session;
    return session;
}

void EditorSession::StartNew() {
    LevelData l;
    l.name = kNewTitle;
    Open(l, "");
}

void EditorSession::Open(const LevelData& level, const std::string& storeId) {
    history = EditHistory(level);
    id = storeId;
}
