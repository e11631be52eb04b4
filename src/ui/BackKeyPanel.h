#pragma once
/// A plain panel of a scene (not one of the popup manager's popups) that the back key closes while it is open,
/// before the scene's own back action (on the menu, the quit question).
#include <vector>

#include "platform/core/Component.h"
#include "state/PlayState.h"

class BackKeyPanel : public Component {
public:
    /// The panel opened last among the open ones when the back key went down in this frame (none when none was
    /// open). Taken once per press, so a panel that this press closes still counts for the others.
    static const BackKeyPanel* TopAtBackPress();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    static inline std::vector<const BackKeyPanel*>& _open = PlayState::openBackKeyPanels;
};
