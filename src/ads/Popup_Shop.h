#pragma once
/// The hint shop popup: hints for a watched video, a watch-video action that explains a failed load, an optional
/// rewarded-video row, and the watch-video offer after the second close button.
#include "ads/AdsManager.h"
#include "ui/Popup.h"

class Button;
class ContentSizeFitter;
class Text;

class Popup_Shop : public Popup {
public:
    Popup_Shop() : Popup(PopupID::Shop) {}

    /// Hint balance one video watched through FreeHint adds.
    static constexpr int kFreeHintReward = 150;
    /// Seconds of game time from the second close button to the watch-video offer.
    static constexpr float kOfferSeconds = 0.1f;
    /// The failure alerts.
    static constexpr const char* kNoInternetTitle = "No Internet";
    static constexpr const char* kNoInternetText = "Please check your internet connection!";
    static constexpr const char* kOtherTitle = "Ooops!";
    static constexpr const char* kOtherText = "Unable to load Ad please try again after sometime!";
    static constexpr const char* kNoFillTitle = "No Video Yet";
    static constexpr const char* kNoFillText = "There is no video to watch just now. Please try again in a minute!";
    static constexpr const char* kNotReadyTitle = "Videos Unavailable";
    static constexpr const char* kNotReadyText = "The video service has not started. Please try again later!";
    struct FailureText {
        const char* title;
        const char* text;
    };
    /// The alert for a failed load: it names the cause ("No Internet" only when the network found no connection).
    static const FailureText& TextFor(AdsManager::AdFailedType why);

    bool _isRewardAdActive = false;
    Ref<GameObject> _productRewardAd;
    Ref<GameObject> _adLoaded;
    Ref<GameObject> _adLoading;
    Ref<ContentSizeFitter> _parentContentSizeFilter;
    Ref<GameObject> _lastBottomLine;
    Ref<Button> _buttonClose2;
    Ref<Text> _errorText;

    void OnStart() override;
    void OnOpen() override;
    void Update() override;

    void ShowWatchVideo();
    /// Shows the ready video, or explains why there is none (while the first request is still running, the
    /// indicator says a video is on its way).
    void ShowAd();
    /// Shows a video whose reward is kFreeHintReward hint balance.
    void FreeHint();
    void AdLoading();
    void AdLoaded();

    Routine UpdateLayout();

private:
    bool _watchVideoBound = false;
};
