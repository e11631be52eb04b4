/*
 * Fills the offer's text and button at each opening, hands a press on to Popup_Shop::ShowAd and
 * then closes, whether or not a video could start.
 */
#include "ads/Popup_WatchVideo.h"

#include "ads/Popup_Shop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/Config.h"
#include "ui/PopupManager.h"

void Popup_WatchVideo::OnOpen() {
    if (_textDescription) _textDescription->text = "Get FREE " + std::to_string(Config::addRewardAmount) + " coins!";
    if (!_buttonWatchAd) return;
    // Without this, listeners would pile up: after the third opening one press would call ShowAd
    // three times.
    _buttonWatchAd->onClick.RemoveAllListeners();
    Ref<Popup_WatchVideo> self(this);
    _buttonWatchAd->onClick.AddListener([self] {
        if (Popup_WatchVideo* p = self.get()) p->ShowAd();
    });
}

void Popup_WatchVideo::ShowAd() {
    if (auto* shop = dynamic_cast<Popup_Shop*>(PopupManager::Instance()->GetPopup(PopupID::Shop))) shop->ShowAd();
    PopupManager::Instance()->PopupClose(this);
}
