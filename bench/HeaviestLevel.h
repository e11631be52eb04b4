#pragma once
/// The level with the most water of all of them (the most objects breaks a tie), read from the game's package
/// without booting the game, so a benchmark that measures memory sees nothing of the search.
int HeaviestLevel();
