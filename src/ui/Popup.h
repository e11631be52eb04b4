#pragma once
/// Base of every popup: a panel of the scene's UI that slides in, may hold the game paused, and slides out.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "ui/AnimationSettings.h"
#include "ui/PopupID.h"

class Button;
class RectTransform;

class Popup : public Component {
public:
    explicit Popup(PopupID id = PopupID::None) : _popupID(id) {}

    /// The inner box that slides while the backdrop stays; none slides the whole popup.
    Ref<GameObject> _popupContainer;
    /// Buttons that close this popup; their handlers are replaced at every opening.
    std::vector<Ref<Button>> _buttonClose;
    bool _setGamePause = true;
    bool _onBackPressClose = false;
    bool _onCloseSound = true;
    AnimationSettings _animationSettings;

    PopupID popupID() const { return _popupID; }
    bool setGamePause() const { return _setGamePause; }
    bool onBackPressClose() const { return _onBackPressClose; }
    /// The view that slides (after OnStart).
    RectTransform* slidingView() const { return _popup; }
    /// Where the sliding view waits on a side, canvas units; it rests at (0, 0).
    Vector2 HiddenPosition(AnimType side) const;

    /// Run once by the scene's popup manager at scene start: hides the popup and sets it at its opening side.
    /// An override calls this first.
    virtual void OnStart();
    /// Shows the popup (the manager keeps the stack; open through it).
    void Open();
    /// Hides the popup; the click, the resume check and OnClose run at once, without waiting for the slide.
    void Close();
    virtual void OnOpen() {}
    virtual void OnClose() {}

protected:
    PopupID _popupID;
    Ref<RectTransform> _rt;
    /// How many widths (or heights) of the root view the popup stands off its resting place when hidden.
    float _offset = 1.0f;
    Ref<RectTransform> _popup;

private:
    void PlaceForOpening();
};
