#include "ads/Popup_Shop.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/MainThreadQueue.h"
#include "debug/DConsole.h"
#include "gameplay/GameManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Text.h"
#include "state/Keys.h"
#include "ui/Alert.h"
#include "ui/PopupManager.h"

namespace {
void SetShown(GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}

// Owned by the popup manager, so that it runs on after this popup has slid away.
Routine OpenOfferLater() {
    co_await WaitForSeconds(Popup_Shop::kOfferSeconds);
    PopupManager::Instance()->PopupOpen(PopupID::WatchVideo, false);
}

// The free hints, on the main thread: the balance, the use button and its count.
void GrantFreeHints() {
    DConsole::Log("Board RewardEarned");
    int hints = SaturatingAdd(PlayerPrefs::GetInt(Keys::hintNum, 150), Popup_Shop::kFreeHintReward);
    PlayerPrefs::SetInt(Keys::hintNum, hints);
    // A grant that arrives after the play scene has gone keeps the balance and has no controls to update.
    if (!GameManager::HasInstance()) return;
    // The board's count, its buttons and what each press would now do.
    GameManager::Instance()->RefreshHintBoard();
}
}  // namespace

void Popup_Shop::OnStart() {
    Popup::OnStart();
    SetShown(_productRewardAd, _isRewardAdActive);
    SetShown(_lastBottomLine, _isRewardAdActive);
    if (_errorText) _errorText->text = "";
}

void Popup_Shop::OnOpen() {
    if (_isRewardAdActive && _buttonClose2) {
        // A close button has its actions replaced at every opening; another button keeps the one added before.
        bool rebound = std::any_of(_buttonClose.begin(), _buttonClose.end(),
                                   [this](const Ref<Button>& b) { return b.get() == _buttonClose2; });
        if (rebound || !_watchVideoBound) {
            Ref<Popup_Shop> self(this);
            _buttonClose2->onClick.AddListener([self] {
                if (Popup_Shop* p = self.get()) p->ShowWatchVideo();
            });
            _watchVideoBound = true;
        }
    }
    StartRoutine(UpdateLayout());
    if (_errorText) _errorText->gameObject()->SetActive(false);
}

Routine Popup_Shop::UpdateLayout() {
    if (!_parentContentSizeFilter) co_return;
    _parentContentSizeFilter->SetEnabled(false);
    co_await WaitForEndOfFrame();
    if (_parentContentSizeFilter) _parentContentSizeFilter->SetEnabled(true);
}

void Popup_Shop::ShowWatchVideo() { PopupManager::Instance()->StartRoutine(OpenOfferLater()); }

void Popup_Shop::ShowAd() {
    AdsManager* ads = AdsManager::Instance();
    if (ads->IsRewardLoaded()) {
        PopupManager::Instance()->PopupClose(this);
        ads->ShowReward();
        return;
    }
    // Nothing known yet (the scene's first request is on its way): the indicator says a video is coming.
    AdsManager::AdFailedType why = ads->rewardAdFailedReason();
    if (why == AdsManager::AdFailedType::None) {
        AdLoading();
        return;
    }
    const FailureText& t = TextFor(why);
    Alert::Show(t.title, t.text, 1, nullptr, {{"Cancel", nullptr}}, AlertDirection::Left);
}

const Popup_Shop::FailureText& Popup_Shop::TextFor(AdsManager::AdFailedType why) {
    static const FailureText offline{kNoInternetTitle, kNoInternetText}, noFill{kNoFillTitle, kNoFillText},
        notReady{kNotReadyTitle, kNotReadyText}, other{kOtherTitle, kOtherText};
    switch (why) {
        case AdsManager::AdFailedType::NoInternet:
            return offline;
        case AdsManager::AdFailedType::NoFill:
            return noFill;
        case AdsManager::AdFailedType::NotReady:
            return notReady;
        default:
            return other;
    }
}

void Popup_Shop::Update() {
    // While the shop is open its indicator follows the video: ready, or on its way.
    if (AdsManager::HasInstance() && AdsManager::Instance()->RewardReady())
        AdLoaded();
    else if (_adLoaded && _adLoaded->activeSelf())
        AdLoading();
}

void Popup_Shop::FreeHint() {
    AdsManager::Instance()->ShowReward([] {
        if (MainThreadQueue::IsMainThread())
            GrantFreeHints();
        else
            MainThreadQueue::Post(GrantFreeHints);
    });
}

void Popup_Shop::AdLoading() {
    SetShown(_adLoaded, false);
    SetShown(_adLoading, true);
}

void Popup_Shop::AdLoaded() {
    SetShown(_adLoaded, true);
    SetShown(_adLoading, false);
}
