// The level tools' register of scenes: the play scene alone, which is all a level run opens. brimly-tools links this
// in place of the game's register (src/scenes/SceneRegister.cpp), so none of the other screens is in the program and
// a change to them keeps the level checks' kept results, which are keyed by the program's bytes.
#include "platform/core/SceneManager.h"
#include "scenes/GameScenes.h"

namespace GameScenes {
void RegisterAll(bool) { SceneManager::RegisterScene("MainGame", BuildMainGame); }
}  // namespace GameScenes
