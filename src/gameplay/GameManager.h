#pragma once
/// The play scene's controller: builds the level, owns the play state, counts full cups, wins and restarts.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameStatus.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "scenes/Singleton.h"

class Text;
class StarSlider;
class LineCreator;
class LineRenderer;
class SpriteRenderer;
class Button;
class AudioSource;
class Image;
struct Material;

class GameManager : public Singleton<GameManager> {
public:
    // Process-wide values: one copy for the whole run, not saved.
    static inline ::GameStatus GameStatus = ::GameStatus::WAITING;
    static inline bool showHint = false;
    static inline int totalLevel = 100;

    Text* txtLevel = nullptr;
    Text* txtCountDown = nullptr;
    Text* txtTotalStar = nullptr;
    StarSlider* starSlider = nullptr;
    Template FullWaterEffect;
    GameObject* GiftBoxPanel = nullptr;
    GameObject* HintPanel = nullptr;
    LineCreator* lineCreator = nullptr;
    Template HintLine;
    Button* UseHint = nullptr;
    Button* BuyHint = nullptr;
    Text* HintNumTxt = nullptr;
    std::vector<Template> listLevel;
    GameObject* getHintPanel = nullptr;
    SpriteRenderer* Pencil = nullptr;
    int numCup = 0;
    GameObject* ShopPanel = nullptr;
    std::vector<Ref<LineRenderer>> listHintLine;
    GameObject* winnerBoard = nullptr;
    std::shared_ptr<Material> WaterColor;

    /// Seconds a full-cup effect lives.
    static constexpr float kEffectSeconds = 3.0f;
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
    void ChooseLevel();
    void NextLevel();
    void winnerFunction();
    /// Authoring: photographs the play screen into the source tree's previews.
    void SavePeviewClick();

    Routine VictoryIEnumerator();
    Routine CountDownIEnumerator();
    Routine TakeScreenShot(std::string path);
    /// A new image of the given size resampled bilinearly from source (lower-left corners, no half-pixel offset).
    static Image ScaleTexture(const Image& source, int targetWidth, int targetHeight);
    /// Parses a hex colour; opaque white and a warning when it does not parse.
    static Color ColorFromHex_color(const std::string& hex);
    /// The screen rows the preview photographs: full width, centred vertically (lower edge, side).
    static void PreviewRegion(int screenW, int screenH, int& y, int& side);

    /// The level the scene built (after a fall-back, 1).
    int builtLevel() const { return _builtLevel; }

private:
    void DrawHintLines();
    AudioSource* Source(int i) const;
    int _builtLevel = 1;
};
