#include "controllers/WinnerManager.h"

#include "debug/DConsole.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void WinnerManager::Awake() {
    Transform* parent = transform()->parent();
    if (!parent) return;
    // The board never hides itself, even when fewer than thirteen objects come before it.
    for (int i = 0; i < 13 && i < parent->childCount(); ++i)
        if (Transform* c = parent->GetChild(i); c != transform()) c->gameObject()->SetActive(false);
}

void WinnerManager::Trace(const std::string& line) { DConsole::Log(line); }
