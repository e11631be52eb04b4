#include "scenes/GameScenes.h"

void GameScenes::BuildSandbox() { BuildPlaceholder("Sandbox"); }
