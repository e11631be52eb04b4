#pragma once
/// The victory screen's controller (the "Victory" scene): the bonus, the level, the stars one by one, and the ways on.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "state/PlayState.h"
#include "state/TransitionType.h"

class Text;
class GameObject;

class VictoryManager : public Component {
public:
    /// Stars of the last win, 0..3; written by the play scene before "Victory" loads (kept in src/state).
    static inline int& numStar = PlayState::numStar;

    /// Children 0..2 are the star slots; child 0 of each slot is the star that bounces in.
    Ref<GameObject> Board;
    Template StarBust;
    Template Confetti;
    Ref<Text> txtTotalStar;
    Ref<Text> txtLevel;
    /// The chapter of the level won, by its number and name.
    Ref<Text> txtChapter;
    /// Bonus stars per star won.
    int bounce = 10;
    /// The next-level button has acted once on this screen.
    bool clicked = false;
    /// The rate check has counted this screen's game; the rate alert is up and the way on waits for it.
    bool rateCounted = false;
    bool askingRate = false;
    /// Every this many victory screens an interstitial is asked for.
    int adAfterGameCount = 2;

    /// Seconds of the star sequence.
    static constexpr float kStarDelay = 2.0f, kStarGap = 0.3f, kScaleSeconds = 0.8f, kEffectSeconds = 3.0f,
                           kConfettiDelay = 0.3f, kConfettiHeight = 1.9f;

    void Start() override;
    void Update() override;

    void NextLevel();
    void PlayAgain();
    void ChooseLevel();
    void HomeClick();
    void MoreAppsTwo();
    void OpenPromoAppA();
    void OpenPromoAppB();
    void OpenPromoAppC();

    Routine StartIEnumerator();
    Routine StarExplosion(int i);
    /// Counts this screen in "GamePlayed" and asks the ad layer for its interstitial every adAfterGameCount screens.
    void InterstitialPacing();

protected:
    // Where the two screens differ: the winner board in the play scene overrides these.
    virtual int Stars() const { return numStar; }
    virtual bool LiftsCover() const { return true; }
    virtual float EndScale() const { return 1; }
    virtual TransitionType ChooseLevelTransition() const { return TransitionType::FadeToBlack; }
    /// A diagnostic line the winner board writes; the victory screen writes none.
    virtual void Trace(const std::string&) {}

private:
    /// The next level (or the level selection after the last one), once the rating question is out of the way.
    void GoToNextLevel();
    /// The world position of an object: UI elements through the camera, world objects as they are.
    static Vector3 WorldOf(GameObject* g);
};
