#include "scenes/GameScenes.h"

void GameScenes::BuildVictory() { BuildPlaceholder("Victory"); }
