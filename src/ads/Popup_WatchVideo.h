#pragma once
/// The watch-video offer: a text announcing the reward and one button that starts the video through the hint shop.
#include "ui/Popup.h"

class Button;
class Text;

class Popup_WatchVideo : public Popup {
public:
    Popup_WatchVideo() : Popup(PopupID::WatchVideo) {}

    Ref<Button> _buttonWatchAd;
    Ref<Text> _textDescription;

    void OnOpen() override;
    void ShowAd();
};
