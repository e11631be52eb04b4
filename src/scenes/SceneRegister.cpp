// The register of every scene the game has. It is a file of its own so that the level tools, which open the play
// scene only, link their own register instead and none of the other screens' code (CMakeLists.txt).
#include "platform/core/SceneManager.h"
#include "scenes/GameScenes.h"

namespace GameScenes {
void RegisterAll(bool developmentScenes) {
    SceneManager::RegisterScene("Menu", BuildMenu);
    SceneManager::RegisterScene("MainGame", BuildMainGame);
    SceneManager::RegisterScene("ChooseLevel", BuildChooseLevel);
    SceneManager::RegisterScene("Victory", BuildVictory);
    SceneManager::RegisterScene("Choose", BuildShop);
    SceneManager::RegisterScene("Editor", BuildEditor);
    SceneManager::RegisterScene("Settings", BuildSettings);
    SceneManager::RegisterScene("MyLevels", BuildMyLevels);
    if (developmentScenes) SceneManager::RegisterScene("Sandbox", BuildSandbox);
}
}  // namespace GameScenes
