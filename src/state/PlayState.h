#pragma once
/// The values that pass between scenes for the whole run without being saved: the play state, whether the next
/// play scene draws its hint, the number of levels, the stars of the last win for the victory screen, and the
/// attempt a count-down ended.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "state/GameStatus.h"

namespace PlayState {
inline GameStatus gameStatus = GameStatus::WAITING;  // GameManager::GameStatus
inline bool showHint = false;                        // GameManager::showHint
inline int totalLevel = 100;                         // GameManager::totalLevel
inline int numStar = 0;                              // VictoryManager::numStar
/// The attempt the count-down ended, for the restart it asks for: its level, why it failed, and its strokes as they
/// were drawn (world points), shown faintly as a guide. Level 0: none; the play scene takes it when it starts.
struct LastAttempt {
    int level = 0;
    std::string reason;
    std::vector<std::vector<Vector3>> strokes;
};
inline LastAttempt lastAttempt;  // GameManager (the count-down and the next start)
}  // namespace PlayState
