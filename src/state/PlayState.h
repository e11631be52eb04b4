#pragma once
/// The values that pass between scenes for the whole run without being saved: the play state, whether the next
/// play scene draws its hint, the number of levels, and the stars of the last win for the victory screen.
#include "state/GameStatus.h"

namespace PlayState {
inline GameStatus gameStatus = GameStatus::WAITING;  // GameManager::GameStatus
inline bool showHint = false;                        // GameManager::showHint
inline int totalLevel = 100;                         // GameManager::totalLevel
inline int numStar = 0;                              // VictoryManager::numStar
}  // namespace PlayState
