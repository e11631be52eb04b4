#pragma once
/// The play state of the play scene; one value for the whole app run.
#include <cstdint>

enum class GameStatus : int32_t { WAITING = 0, PLAYING = 1, PAUSE = 2, VICTORY = 3, GAMEOVER = 4 };
