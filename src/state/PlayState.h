#pragma once
/// The register of process-wide values: what passes between scenes for the whole run without being saved (the
/// play state, whether the next play scene draws its hint, the number of levels, the stars of the last win for
/// the victory screen, the attempt a count-down ended, the cover of the last scene change, the level the next play
/// scene builds from its content and what became of it, the level on the editor's bench), the sound switches, and
/// the alerts, back-key panels and toast on screen. Each owner keeps its own name for a value as a reference to it
/// (the name after each line).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "state/GameStatus.h"
#include "state/TransitionType.h"

class Alert;
class BackKeyPanel;
namespace PlayedLevel {
struct Request;
struct Outcome;
}  // namespace PlayedLevel
class EditorSession;
class GameObject;

namespace PlayState {
inline GameStatus gameStatus = GameStatus::WAITING;  // GameManager::GameStatus
inline bool showHint = false;                        // GameManager::showHint
inline int totalLevel = 100;                         // GameManager::totalLevel
inline int numStar = 0;                              // VictoryManager::numStar
/// The attempt the count-down ended, for the restart it asks for: its level, why it failed, and its strokes as they
/// were drawn (world points), shown faintly as a guide. Level 0: none, -1: a player's level; the play scene takes it
/// when it starts.
struct LastAttempt {
    int level = 0;
    std::string reason;
    std::vector<std::vector<Vector3>> strokes;
};
inline LastAttempt lastAttempt;  // GameManager (the count-down and the next start)
/// A level given by its content for the next play scene (a player's own), and what became of the last one taken.
inline std::shared_ptr<const PlayedLevel::Request> armedLevel;  // PlayedLevel::Arm, Take
inline std::shared_ptr<PlayedLevel::Outcome> playedOutcome;     // PlayedLevel::Last
inline int levelsImported = 0;  // LevelImporter::addedCount: grows with every shared level listed
inline TransitionType activeTransitionType = TransitionType::FadeToBlack;  // SceneTransition::activeTransitionType
inline bool isSFX = true;                                                  // AudioManager::_isSFX
inline bool isMusic = true;                                                // AudioManager::_isMusic
inline bool isAlertShown = false;                                          // Alert::isAlertShown
inline std::vector<Alert*> alertStack;                                     // Alert::alertStack
inline std::vector<const BackKeyPanel*> openBackKeyPanels;                 // BackKeyPanel::_open
inline Ref<GameObject> shownToast;  // Toast (the one on screen: a new one takes its place, so two never overlap)
inline std::shared_ptr<EditorSession> editorSession;  // EditorSession::Current()
}  // namespace PlayState
