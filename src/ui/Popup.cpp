/*
 * Slides a popup between its rest at (0, 0) and a place off to one side, and ties it to the game's
 * pause. OnStart comes first: it picks the view that slides and parks it at the opening side. Open
 * then slides it in and Close slides it out. Close buttons go through PopupManager, which drops a
 * stack entry before it calls Close.
 */
#include "ui/Popup.h"

#include "audio/AudioManager.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "state/Config.h"
#include "ui/PopupManager.h"

// The distance comes from the root view even when just the container slides: with a root 1080 wide
// and _offset 1, Left gives (-1080, 0).
Vector2 Popup::HiddenPosition(AnimType side) const {
    Rect r = _rt ? _rt->rect() : Rect{};
    switch (side) {
        case AnimType::Left:
            return {-r.width * _offset, 0};
        case AnimType::Right:
            return {r.width * _offset, 0};
        case AnimType::Top:
            return {0, r.height * _offset};
        case AnimType::Down:
            return {0, -r.height * _offset};
    }
    return {};
}

void Popup::OnStart() {
    gameObject()->SetActive(false);
    _rt = RectTransform::Of(gameObject());
    _popup = _rt;
    if (!_animationSettings.animateBackground && _popupContainer) _popup = RectTransform::Of(_popupContainer);
    PlaceForOpening();
}

void Popup::PlaceForOpening() {
    if (!_animationSettings.enable || !_popup) return;
    _popup->SetAnchoredPosition(HiddenPosition(_animationSettings.openAnimation));
}

void Popup::Open() {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    if (_setGamePause) Config::PauseGame(true);
    for (auto& ref : _buttonClose) {
        Button* b = ref.get();
        if (!b) continue;
        // Without this, a reopened popup would carry one handler per opening, and one click would
        // close several times.
        b->onClick.RemoveAllListeners();
        Ref<Popup> self(this);
        b->onClick.AddListener([self] {
            if (Popup* p = self.get()) PopupManager::Instance()->PopupClose(p);
        });
    }
    if (_animationSettings.enable && _popup) {
        // A slide-out still under way would hide the popup again when it ends.
        DOKill(_popup);
        // Popups hold the game paused, so they slide in real time (also over the hint board's stopped time).
        Tweener& t = DOAnchorPos(_popup, Vector2{0, 0}, _animationSettings.openDuration).SetUpdate(true);
        if (_animationSettings.openDelay > 0) t.SetDelay(_animationSettings.openDelay);
    }
    OnOpen();
}

void Popup::Close() {
    if (_animationSettings.enable && _popup) {
        DOKill(_popup);
        Ref<Popup> self(this);
        DOAnchorPos(_popup, HiddenPosition(_animationSettings.closeAnimation), _animationSettings.closeDuration)
            .SetUpdate(true)
            .OnComplete([self] {
                Popup* p = self.get();
                if (!p) return;
                p->gameObject()->SetActive(false);
                // After a slide-out to Right the view stands at +width, so an opening from Left
                // needs it moved to -width. With equal sides it is already there.
                if (p->_animationSettings.openAnimation != p->_animationSettings.closeAnimation) p->PlaceForOpening();
            });
    } else {
        gameObject()->SetActive(false);
    }
    if (_onCloseSound) AudioManager::Click();
    // The game stays paused while another popup on the stack still holds the pause.
    if (_setGamePause && PopupManager::Instance()->CheckIfAllPopupClosed()) Config::PauseGame(false);
    OnClose();
}
