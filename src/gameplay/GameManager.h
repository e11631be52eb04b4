#pragma once
/// The play scene's controller: builds the level, owns the play state, counts full cups, wins and restarts.
#include <memory>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "gameplay/PlayedLevel.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "state/PlayState.h"

class Text;
class StarSlider;
class LineCreator;
class LineRenderer;
class SpriteRenderer;
class Button;
class AudioSource;
class Image;
class HudNote;
struct Material;

class GameManager : public Singleton<GameManager> {
public:
    // Process-wide values, kept in src/state for every scene and tool; these are the play scene's names for them.
    static inline ::GameStatus& GameStatus = PlayState::gameStatus;
    static inline bool& showHint = PlayState::showHint;
    static inline int& totalLevel = PlayState::totalLevel;

    Ref<Text> txtLevel;
    Ref<Text> txtCountDown;
    Ref<Text> txtTotalStar;
    Ref<StarSlider> starSlider;
    Template FullWaterEffect;
    Ref<GameObject> GiftBoxPanel;
    Ref<GameObject> HintPanel;
    Ref<LineCreator> lineCreator;
    Template HintLine;
    Ref<Button> UseHint;
    Ref<Button> BuyHint;
    Ref<Text> HintNumTxt;
    /// The board's star balance, and the lines under its two buttons that say what a press does now.
    Ref<Text> BoardStars;
    Ref<Text> UseHintNote;
    Ref<Text> BuyHintNote;
    /// On the hint button: shown while the level's hint is paid, so showing it again is free.
    Ref<GameObject> HintFreeTag;
    /// The HUD's hint button; hidden on a level with no solution to show (one tested before its first win).
    Ref<GameObject> HintButton;
    std::vector<Template> listLevel;
    Ref<GameObject> getHintPanel;
    Ref<SpriteRenderer> Pencil;
    int numCup = 0;
    Ref<GameObject> ShopPanel;
    std::vector<Ref<LineRenderer>> listHintLine;
    /// The faint lines of the attempt the count-down ended; they fade with the first new line, as the hint does.
    std::vector<Ref<LineRenderer>> listGhostLine;
    /// The note low in the HUD, above the banner band: why the last attempt failed, a tip.
    Ref<HudNote> note;
    /// Droplets heat plates turned to steam in this attempt.
    int steamed = 0;
    Ref<GameObject> winnerBoard;
    std::shared_ptr<Material> WaterColor;

    /// Seconds a full-cup effect lives.
    static constexpr float kEffectSeconds = 3.0f;
    /// Why an attempt failed, shown on the level the count-down restarted.
    static constexpr const char* kShortOfWater = "Not enough water in the cup";
    static constexpr const char* kTurnedToSteam = "The water turned to steam";
    /// Seconds the reason stays up.
    static constexpr float kReasonSeconds = 3.0f;
    /// Seconds a level's tip stays up.
    static constexpr float kTipSeconds = 4.0f;
    /// The gesture the first level's hand draws, world points: a gentle curve low on the left, well away from the
    /// level's ramp.
    static std::vector<Vector3> Gesture();
    /// Alpha of the last attempt's lines.
    static constexpr float kGhostAlpha = 0.28f;
    /// Why an attempt failed when its cups lacked `shortfall` droplets and heat took `steamed`: the steam, when it
    /// took at least what the cups lacked, else too little water reached them.
    static const char* FailureReason(int shortfall, int steamed);
    /// Droplets the cups of this level still lack (a full cup lacks none).
    int Shortfall() const;
    /// Side of a level preview picture, pixels.
    static constexpr int kPreviewSize = 300;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// A cup has become full at this world position.
    void DayNuoc(Vector2 cupPosition);
    /// Plays the water-release sound.
    void waterFall();
    void CountDown();
    /// Starts a count-down routine on this controller (pumps call it when their water is out).
    void StartCountDown();
    void ReplayClick();
    void HomeClick();
    /// The pause button: opens the pause popup while play runs.
    void PauseClick();
    void ChooseLevel();
    void NextLevel();
    void winnerFunction();
    /// Authoring: photographs the play screen into the source tree's previews.
    void SavePeviewClick();

    // The hint board: opening it stops game time; a use pays 50 and restarts the level with its solution drawn.
    /// Hint balance taken by one use.
    static constexpr int kHintCost = 50;
    /// Stars one bought hint costs.
    static constexpr int kHintPrice = 50;
    /// Glyph size of the lines under the board's buttons; a long one is stepped down to stay on one line.
    static constexpr int kBoardNoteFontSize = 34;
    /// Opens the board (only while waiting or playing): game time and the water sound stop.
    void showHintBoard();
    /// Game time and the water sound run again.
    void hideHintBoard();
    /// Shows the hint: free while this level's hint is paid, else 50 from the balance (which pays it for the level
    /// until it is won); with no hint left it opens the shop panel.
    void UsehintClick();
    /// One hint for 50 stars, charged against the balance stored at that moment in the same write as the hint.
    void BuyHintClick();
    /// Whether the hint of the level on screen is paid and the level not yet won since.
    bool HintPaidHere() const;
    /// Sets the board's counts, labels, notes and buttons, and the hint button's tag, to what each press would do
    /// now (after any change of the hint or star balance).
    void RefreshHintBoard();
    void GetHintPanelClose();
    void PanelShopClose();

    // The gift box: offered after every second improving win; its cards give 1 star, 5 stars or 1 hint.
    /// Stars on card 0 and card 1, hints on card 2.
    static constexpr int kCardStars[2] = {1, 5};
    static constexpr int kCardHints = 1;
    /// Opens the gift box (only while waiting): deals, turns, gathers and shuffles the cards.
    void giftBoxClick();
    /// The player picked card i (its child index 0, 1 or 2 in the gift panel).
    void cardClick(int i);
    Routine giftBoxClickIEnumerator();
    /// Canvas places (from the screen's centre) the gift box may rest at, the first one clear of every cup and of the
    /// note showing first.
    static constexpr Vector2 kGiftBoxPlaces[] = {{0, -560},   {-290, -560}, {290, -560}, {0, -250}, {-290, -250},
                                                 {290, -250}, {0, 320},     {-290, 320}, {290, 320}};
    Routine cardClickIE(int idx);

    Routine VictoryIEnumerator();
    Routine CountDownIEnumerator();
    Routine TakeScreenShot(std::string path);
    /// A new image of the given size resampled bilinearly from source (lower-left corners, no half-pixel offset).
    static Image ScaleTexture(const Image& source, int targetWidth, int targetHeight);
    /// Parses a hex colour; opaque white and a warning when it does not parse.
    static Color ColorFromHex_color(const std::string& hex);
    /// The screen rows the preview photographs: full width, centred vertically (lower edge, side).
    static void PreviewRegion(int screenW, int screenH, int& y, int& side);

    /// The level the scene built (after a fall-back, 1); 0 for a level built from its content.
    int builtLevel() const { return _builtLevel; }
    /// The request of a level built from its content (a player's level); null for a stock level.
    const PlayedLevel::Request* played() const { return _played.get(); }
    /// Frames of this scene in which play could run (game time not stopped): the clock of recorded strokes.
    int playFrame() const { return _playFrame; }
    /// A finished stroke of the pointer, recorded when the request asks for it (the line drawer hands them over).
    void RecordStroke(SolutionStroke stroke);

private:
    void DrawHintLines();
    /// Width a player's level's title may take in the HUD, canvas units.
    static constexpr float kTitleWidth = 460;
    /// A player's level's title where the level number goes.
    static void ShowTitle(Text* t, const std::string& title);
    /// Keeps the attempt the count-down ended for the restart: its reason and its strokes.
    void KeepLastAttempt();
    /// Shows the reason and the faint strokes of the attempt before this one, when the count-down restarted it.
    void ShowLastAttempt();
    /// What the level teaches once: the first level's drawing hand until it is won, a level's tip the first time.
    void Teach();
    /// Fades lines out over half a second and lets them go.
    static void FadeOut(std::vector<Ref<LineRenderer>>& lines);
    /// Moves the gift box to the first of its places that leaves every cup of the level in view.
    void PlaceGiftBox();
    /// The back key on the hint board closes what is on top: the shop panel, the get-hints panel, then the board.
    void HintBoardBack();
    bool _hintBoardOpen = false;
    bool _hintDrawn = false;   // this attempt started with the hint drawn: its restart draws it again
    bool _cardPicked = false;  // one pick per gift box: a second press on the picked card pays nothing
    /// Whether play runs on: waiting or playing, with game time not held by the hint board.
    bool PlayRuns() const;
    /// The back key opens the pause popup while play runs and does nothing otherwise.
    void KeepBackKeyInStep();
    AudioSource* Source(int i) const;
    /// A player's level won: its best stars and the outcome kept, nothing paid, then back where it came from.
    Routine PlayedVictory(int stars);
    /// The start picture of a player's level, once the cover has lifted and while nothing is drawn yet.
    Routine PlayedPreview(std::string file);
    /// The play screen's centre square as a preview picture at file.
    Routine CapturePreview(std::string file);
    int _builtLevel = 1;
    std::shared_ptr<const PlayedLevel::Request> _played;
    int _playFrame = 0;
    std::vector<SolutionStroke> _recorded;
};
