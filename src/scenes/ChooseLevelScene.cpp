#include "scenes/GameScenes.h"

void GameScenes::BuildChooseLevel() { BuildPlaceholder("ChooseLevel"); }
