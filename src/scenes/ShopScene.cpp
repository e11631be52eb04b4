// The cosmetics shop's scene; it shows its name and the way back until the shop opens.
#include "scenes/GameScenes.h"

void GameScenes::BuildShop() { BuildPlaceholder("Choose"); }
