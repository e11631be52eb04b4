/*
 * Stores one hook and forwards the play scene's calls to it; each function in the hook is tested
 * before use, so either may be left empty.
 */
#include "gameplay/AuthoringHook.h"

#include "platform/core/Log.h"

namespace {
// Created on first use, so registering works even during static initialisation.
AuthoringHook::Hook& Registered() {
    static AuthoringHook::Hook hook;
    return hook;
}
}  // namespace

namespace AuthoringHook {
void Register(Hook hook) { Registered() = std::move(hook); }

void Clear() { Registered() = {}; }

void OnFrame(GameManager& gm) {
    if (Registered().onFrame) Registered().onFrame(gm);
}

std::string AssetsDir() {
    if (Registered().assetsDir) return Registered().assetsDir();
    Debug::LogError("level authoring is not part of this build");
    return "";
}
}  // namespace AuthoringHook
