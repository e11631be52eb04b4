#pragma once
/// The game's scenes by name, and the app-lifetime objects the first scene holds.
#include <string>
#include <vector>

#include "platform/core/Math.h"

class GameObject;
class Transform;
class GameManager;
class LinkHelper;
class ShareLib;
class Text;
class Popup;
class Popup_Pause;
class SoundSettings;

namespace GameScenes {
/// What the player reads when a page (store, social, privacy) could not be opened, and for how long, seconds.
inline constexpr const char* kAddressFailedMessage = "The page could not be opened";
inline constexpr float kAddressFailedSeconds = 2.5f;
/// Tells the player that the address could not be opened; a mail draft offered by sharing and the folder of a shared
/// level are passed over quietly, as their text is on the clipboard already and the player was told so.
void TellAddressFailed(const std::string& url);

/// Registers the game's scenes by name; with developmentScenes also the sandbox, which only debug builds (and
/// tests) have. brimly-tools links a register of its own that holds the play scene alone
/// (src/authoring/ToolScenes.cpp).
void RegisterAll(bool developmentScenes);
/// The transition with its covers, and the other managers that live for the whole run.
void CreateAppObjects();
/// The scene the app opens with.
std::string FirstScene();
/// The large pictures the first frame of the scene draws, which a window decodes while it opens; none for a scene
/// that has nothing costly to decode.
std::vector<std::string> OpeningPictures(const std::string& scene);

void BuildMainGame();
void BuildMenu();
void BuildChooseLevel();
void BuildVictory();
void BuildShop();
/// The settings screen (volumes, window, motion, erasing progress).
void BuildSettings();
/// The music and effects switches (the menu's and the settings screen's), at two places of one anchor.
SoundSettings* BuildSoundSwitches(Transform* canvas, Vector2 anchor, Vector2 musicAt, Vector2 effectsAt, Vector2 size);
void BuildSandbox();
/// The level editor, with the level on the editor's bench.
void BuildEditor();
/// The player's own levels ("MyLevels"), reached from the level selection.
void BuildMyLevels();
/// A scene that shows its name and a way back to the menu (for screens still to come).
void BuildPlaceholder(const std::string& name);
/// "LEVEL" and the level's number on a victory board's ribbon, at the top of parent; returns the number's text.
Text* BuildRibbonLevel(Transform* parent);
/// The play scene's winner board under the HUD canvas (hidden until winnerFunction shows it).
GameObject* BuildWinnerBoard(Transform* hud, GameManager* gm);
/// The scene's configuration object (every scene holds one, so the app's name and store page are known wherever it
/// starts).
GameObject* MakeConfig();
/// The menu's links panel under its canvas (hidden until opened), with the links controller that opens it.
LinkHelper* BuildLinksPanel(Transform* canvas, ShareLib* share);
/// The play scene's pause popup under its own canvas above the HUD (hidden until opened).
Popup_Pause* BuildPausePopup(Transform* canvas);
/// The paper behind the play scene; also the bars beside the portrait frame in a wide window.
constexpr Color kPaperBackdrop{0.96f, 0.93f, 0.86f, 1};
/// The sky of the menu screens, for the bars beside their frame.
constexpr Color kSkyBackdrop{0.76f, 0.91f, 0.96f, 1};
/// A main camera for the portrait view, clearing to the scene's backdrop colour.
GameObject* MakeMainCamera(const char* name = "Main Camera", Color backdrop = kPaperBackdrop);
/// The start of a screen drawn on the menu's sky: its configuration, main camera (bars in backdrop) and a canvas
/// filled with the sky picture; returns the canvas.
Transform* BuildSkyScreen(Color backdrop = kSkyBackdrop);
/// The play scene's hint button with its balance badge under the HUD; returns the badge's text.
Text* BuildHintButton(Transform* hud, GameManager* gm);
/// The hint board, the panel offered when no hint is left and the get-hints panel (all hidden).
void BuildHintBoard(Transform* hud, GameManager* gm);
/// The hint shop popup and the watch-video offer under the popups' canvas, the video requester, and the hint
/// board's way to the shop; returns the two popups for the scene's popup manager.
std::vector<Popup*> BuildHintShop(Transform* popups, GameManager* gm);
/// The gift panel with its three cards and the gift box (hidden until the scene start offers it).
GameObject* BuildGiftBoxPanel(Transform* hud, GameManager* gm);
}  // namespace GameScenes
