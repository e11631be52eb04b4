#pragma once
/// Changes scenes behind an animated cover; one instance serves the whole run.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/PlayState.h"
#include "state/TransitionType.h"

class SceneTransition : public Component {
public:
    /// The one instance; made (covers and all) if the first scene did not hold one.
    static SceneTransition* Instance();
    /// The cover of the change under way, or of the last one.
    static inline TransitionType& activeTransitionType = PlayState::activeTransitionType;

    /// Plays the cover, waits, and loads scene s; dropped while a cover is on screen.
    void LoadScene(const std::string& s, TransitionType transitionType);
    /// Lifts the cover that the last change left on screen.
    void Out();
    bool isTransition = true;
    /// True while a change's cover comes in over the old scene, until the next scene is loaded. The old
    /// scene takes no input then (no key, no press): a pause card or the hint board opened under the cover
    /// would stop the game time the cover waits on and leave it frozen on screen.
    static bool coverComingIn() { return _coverComingIn; }

    void Awake() override;

    /// Builds the transition object with its three covers (the app's first scene makes it).
    static GameObject* Create();

private:
    Routine In(std::string s);
    void Trigger(int child, const std::string& name);
    static inline Ref<SceneTransition> _instance;
    static inline bool _coverComingIn = false;
    friend class CoverInputGate;
};
