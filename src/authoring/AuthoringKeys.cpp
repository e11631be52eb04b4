/*
 * Fills a hook with two callbacks, one naming the output folder and one polling keys with the game
 * manager, and registers it with the play scene's side. The callbacks capture nothing, so they
 * depend on no object's lifetime.
 */
#include "authoring/AuthoringKeys.h"

#include "authoring/AuthoringPaths.h"
#include "gameplay/AuthoringHook.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineCreator.h"
#include "platform/input/Input.h"

namespace AuthoringKeys {
void Register() {
    AuthoringHook::Hook hook;
    hook.assetsDir = [] { return AuthoringPaths::AssetsDir(); };
    hook.onFrame = [](GameManager& gm) {
        if (Input::GetKeyDown(KeyCode::F5) && gm.lineCreator) gm.lineCreator->SaveHintToPrefab();
        if (Input::GetKeyDown(KeyCode::F6)) gm.SavePeviewClick();
    };
    AuthoringHook::Register(std::move(hook));
}
}  // namespace AuthoringKeys
