#include "ads/AdsManager.h"

#include <climits>

#include "ads/AdMobManager.h"
#include "ads/SecondAdsManager.h"
#include "ads/SecondAdsRewardManager.h"
#include "debug/DConsole.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "state/Config.h"

std::string AdsManager::Name(AdNetwork n) {
    switch (n) {
        case AdNetwork::None:
            return "None";
        case AdNetwork::AdMob:
            return "AdMob";
        case AdNetwork::SecondAds:
            return "SecondAds";
    }
    // Reached only by a value outside the enum, which is shown as its number: 7 gives "7".
    return std::to_string((int)n);
}

std::string AdsManager::Name(AdFailedType t) {
    switch (t) {
        case AdFailedType::None:
            return "None";
        case AdFailedType::NoInternet:
            return "NoInternet";
        case AdFailedType::Other:
            return "Other";
        case AdFailedType::NoFill:
            return "NoFill";
        case AdFailedType::NotReady:
            return "NotReady";
    }
    return std::to_string((int)t);
}

void AdsManager::Awake() {
    if (!InitSingleton()) return;
    // An adapter assigned beforehand is kept; otherwise it is looked up on the same game object,
    // so the adapters must be added before this wakes.
    if (!_adMobManager) _adMobManager = GetComponent<AdMobManager>();
    if (!_secondAdsManager) _secondAdsManager = GetComponent<SecondAdsManager>();
    if (!_secondAdsRewardManager) _secondAdsRewardManager = GetComponent<SecondAdsRewardManager>();
    SetBannerBackground(false);
    // With both set to AdMob, a failed load explicitly requested from SecondAds would otherwise
    // still fall back to AdMob. Equal settings mean no fallback at all.
    if (_firstAdNetwork == _fallbackNetwork) _fallbackNetwork = AdNetwork::None;
}

void AdsManager::Start() {
    if (_showBannerOnLoad) StartRoutine(DelayLoad());
}

Routine AdsManager::DelayLoad() {
    co_await WaitForSeconds(kDelayLoadSeconds);
    // None stands for the first network here; Resolve replaces it.
    LoadBanner(AdNetwork::None);
    LoadInterstitial(AdNetwork::None);
}

void AdsManager::Update() {
    // A video that never reports back is given up: its slot is freed, so that the listener's next ask loads anew.
    if (_rewardShowSince >= 0 && Time::unscaledTime() - _rewardShowSince > _rewardShowTimeout) {
        DConsole::LogWarning("AdsManager Reward Timed Out: " + Name(_currentRewardNetwork));
        ForgetReward(_currentRewardNetwork);
        RewardClosed();
    }
    // So is an interstitial: without its close the next one would never be asked for.
    if (_interstitialShowSince >= 0 && Time::unscaledTime() - _interstitialShowSince > _interstitialShowTimeout) {
        DConsole::LogWarning("AdsManager Interstitial Timed Out: " + Name(_currentInterstitialNetwork));
        InterstitialClosed();
    }
    // A load that is never answered counts as failed, so that the chain of asks goes on.
    if (_rewardLoadingFrom != AdNetwork::None && Time::unscaledTime() - _rewardLoadSince > _rewardLoadTimeout) {
        DConsole::LogWarning("AdsManager Reward Load Timed Out: " + Name(_rewardLoadingFrom));
        RewardFailedToLoad(_rewardLoadingFrom, AdFailedType::Other);
    }
}

// Keeps a failure from looping. With AdMob first and SecondAds as fallback, a failure of AdMob
// gives SecondAds, and a failure of SecondAds gives None, which ends the chain.
AdsManager::AdNetwork AdsManager::FallbackAfter(AdNetwork current) const {
    return _fallbackNetwork != AdNetwork::None && _fallbackNetwork != current ? _fallbackNetwork : AdNetwork::None;
}

void AdsManager::SetBannerBackground(bool shown) {
    if (GameObject* g = _adBannerBackground.get()) g->SetActive(shown);
}

// Banner

void AdsManager::LoadBanner(AdNetwork adNetwork) {
    AdNetwork n = Resolve(adNetwork);
    // Both networks' banners are taken down whichever one is asked next, so a switch to the
    // fallback doesn't leave two on screen.
    if (AdMobManager* m = _adMobManager.get()) m->DestroyBannerAd();
    if (SecondAdsManager* s = _secondAdsManager.get()) s->HideBannerAd();
    DConsole::Log("AdsManager Banner Loading From: " + Name(n));
    // Set before the request, since BannerAdFailed picks the fallback from it.
    _currentBannerNetwork = n;
    if (n == AdNetwork::AdMob) {
        if (AdMobManager* m = _adMobManager.get()) m->RequestBannerAd();
    } else if (SecondAdsManager* s = _secondAdsManager.get()) {
        s->LoadBanner();
    }
}

void AdsManager::BannerAdLoaded() {
    DConsole::Log("AdsManager Banner Loaded");
    SetBannerBackground(true);
}

void AdsManager::BannerAdFailed() {
    // The strip is hidden first and comes back only if the fallback's banner loads.
    SetBannerBackground(false);
    DConsole::Log("AdsManager Banner Failed: " + Name(_currentBannerNetwork));
    if (AdNetwork f = FallbackAfter(_currentBannerNetwork); f != AdNetwork::None) LoadBanner(f);
}

void AdsManager::DestroyBanner() {
    DConsole::Log("AdsManager Banner Destroy");
    if (AdMobManager* m = _adMobManager.get()) m->DestroyBannerAd();
    if (SecondAdsManager* s = _secondAdsManager.get()) s->HideBannerAd();
    SetBannerBackground(false);
}

// Interstitial

void AdsManager::LoadInterstitial(AdNetwork adNetwork) {
    // A loaded ad that hasn't been opened is kept: no request goes out, even if the caller names
    // another network.
    if (_isAlreadyInsterstitialLoaded) {
        InterstitialLoaded();
        return;
    }
    AdNetwork n = Resolve(adNetwork);
    DConsole::Log("AdsManager Interstitial Loading From: " + Name(n));
    _currentInterstitialNetwork = n;
    if (n == AdNetwork::AdMob) {
        if (AdMobManager* m = _adMobManager.get()) m->RequestInterstitialAd();
    } else if (SecondAdsManager* s = _secondAdsManager.get()) {
        s->LoadInterstitialAd();
    }
}

void AdsManager::InterstitialLoaded() {
    DConsole::Log("AdsManager Interstitial Loaded");
    _isAlreadyInsterstitialLoaded = true;
}

void AdsManager::InterstitialFailedToLoad() {
    DConsole::Log("AdsManager Interstitial Load Failed");
    if (AdNetwork f = FallbackAfter(_currentInterstitialNetwork); f != AdNetwork::None) LoadInterstitial(f);
}

void AdsManager::ShowInterstitial() {
    DConsole::Log("AdsManager Interstitial Show");
    if (_isAlreadyInsterstitialLoaded) _interstitialShowSince = Time::unscaledTime();
    if (_currentInterstitialNetwork == AdNetwork::AdMob) {
        if (AdMobManager* m = _adMobManager.get()) m->ShowInterstitialAd();
    } else if (SecondAdsManager* s = _secondAdsManager.get()) {
        s->ShowInterstitialAd();
    }
}

void AdsManager::InterstitialOpened() { _isAlreadyInsterstitialLoaded = false; }

void AdsManager::InterstitialClosed() {
    // The close of one given up on comes too late: the next one is already asked for.
    if (_interstitialShowSince < 0) {
        DConsole::Log("AdsManager Interstitial Closed late, after it was given up");
        return;
    }
    DConsole::Log("AdsManager Interstitial Closed");
    _interstitialShowSince = -1;
    _isAlreadyInsterstitialLoaded = false;
    LoadInterstitial(AdNetwork::None);
}

// Rewarded video

void AdsManager::RewardAddListener(std::shared_ptr<RewardCallback> rewardCallback) {
    DConsole::Log("AdsManager Reward Add Listener");
    // There is one listener at a time: a new one replaces the old, and null removes it.
    _rewardCallback = std::move(rewardCallback);
}

void AdsManager::LoadReward(AdNetwork adNetwork) {
    if (_isAlreadyRewardLoaded) {
        RewardLoaded(_currentRewardNetwork);
        return;
    }
    // One request at a time: its answer reaches whichever listener is registered when it comes.
    if (_rewardLoadingFrom != AdNetwork::None) {
        DConsole::Log("AdsManager Reward Already Loading From: " + Name(_rewardLoadingFrom));
        return;
    }
    AdNetwork n = Resolve(adNetwork);
    DConsole::Log("AdsManager Reward Loading From: " + Name(n));
    _currentRewardNetwork = n;
    _rewardLoadingFrom = n;
    _rewardLoadSince = Time::unscaledTime();
    if (n == AdNetwork::AdMob) {
        if (AdMobManager* m = _adMobManager.get()) m->RequestRewardAd();
    } else if (SecondAdsManager* s = _secondAdsManager.get()) {
        s->LoadRewardAd();
    }
}

void AdsManager::RewardLoaded(AdNetwork from) {
    if (!_isAlreadyRewardLoaded) {
        // A fill after its load was given up is still a video, unless another network's request is on its way.
        if (from != _rewardLoadingFrom && _rewardLoadingFrom != AdNetwork::None) {
            DConsole::Log("AdsManager Reward Loaded Late: " + Name(from));
            return;
        }
        _rewardLoadingFrom = AdNetwork::None;
        _currentRewardNetwork = from;
    }
    DConsole::Log("AdsManager Reward Loaded: " + Name(_currentRewardNetwork));
    _isAlreadyRewardLoaded = true;
    _rewardAdFailedReason = AdFailedType::None;
    if (auto cb = _rewardCallback; cb && cb->rewardLoaded) cb->rewardLoaded();
}

void AdsManager::RewardFailedToLoad(AdNetwork from, AdFailedType why) {
    if (from != _rewardLoadingFrom) {
        DConsole::Log("AdsManager Reward Failed Late: " + Name(from));
        return;
    }
    _rewardLoadingFrom = AdNetwork::None;
    _currentRewardNetwork = from;
    // A fallback that has not started says nothing of why the first network had no video.
    if (why != AdFailedType::NotReady || _rewardAdFailedReason == AdFailedType::None) _rewardAdFailedReason = why;
    DConsole::Log("AdsManager Reward Failed: " + Name(from) + " (" + Name(why) + ")");
    if (auto cb = _rewardCallback; cb && cb->rewardFailedToLoad) cb->rewardFailedToLoad();
    if (AdNetwork f = FallbackAfter(from);
        f != AdNetwork::None && _rewardLoadingFrom == AdNetwork::None && !_isAlreadyRewardLoaded)
        LoadReward(f);
}

void AdsManager::ShowReward(std::function<void()> rewardEarned) {
    DConsole::Log("AdsManager Reward Show: " + Name(_currentRewardNetwork));
    if (rewardEarned && _rewardCallback) _rewardCallback->rewardEarned = std::move(rewardEarned);
    if (!RewardReady()) {
        DConsole::Log("AdsManager Reward Not Ready");
        return;
    }
    _rewardShowSince = Time::unscaledTime();
    if (_currentRewardNetwork == AdNetwork::AdMob) {
        if (AdMobManager* m = _adMobManager.get()) m->ShowRewardedAd();
    } else if (SecondAdsManager* s = _secondAdsManager.get()) {
        s->ShowRewardAd();
    }
}

bool AdsManager::RewardReady() const {
    if (_currentRewardNetwork == AdNetwork::AdMob) {
        AdMobManager* m = _adMobManager.get();
        return m && m->RewardedAd() && m->RewardedAd()->CanShow();
    }
    SecondAdsManager* s = _secondAdsManager.get();
    return s && s->IsRewardAdLoaded;
}

bool AdsManager::IsRewardLoaded() {
    bool ready = RewardReady();
    DConsole::Log("AdsManager Reward Ready: " + Name(_currentRewardNetwork) + ", Val: " + (ready ? "True" : "False"));
    return ready;
}

void AdsManager::RewardEarned() {
    // The reward counts as a sign of life and ends the timeout; the close report follows on its
    // own.
    _rewardShowSince = -1;
    std::string line = "AdsManager Reward Earned: " + Name(_currentRewardNetwork);
    DConsole::Log(line);
    Debug::Log(line);
    Debug::Log(std::string("AdsManager Reward listener missing: ") + (_rewardCallback ? "False" : "True"));
    // Reads False when there is no listener at all; the line before tells that case apart.
    Debug::Log(std::string("AdsManager Reward earned action missing: ") +
               (_rewardCallback && !_rewardCallback->rewardEarned ? "True" : "False"));
    if (auto cb = _rewardCallback; cb && cb->rewardEarned) cb->rewardEarned();
}

// Reached from the adapter's close event and from the timeout in Update, so the listener can't
// tell the two apart.
void AdsManager::RewardClosed() {
    _rewardShowSince = -1;
    DConsole::Log("AdsManager Reward Closed: " + Name(_currentRewardNetwork));
    if (auto cb = _rewardCallback; cb && cb->rewardClosed) cb->rewardClosed();
}

// An opened video is used up, so the next LoadReward sends a real request.
void AdsManager::RewardOpened() { _isAlreadyRewardLoaded = false; }

void AdsManager::RewardShowFailed(AdNetwork from) {
    DConsole::Log("AdsManager Reward Show Failed: " + Name(from));
    ForgetReward(from);
    RewardClosed();
}

void AdsManager::ForgetReward(AdNetwork n) {
    _rewardShowSince = -1;
    if (n != _currentRewardNetwork) return;
    _isAlreadyRewardLoaded = false;
    if (n == AdNetwork::AdMob) {
        if (AdMobManager* m = _adMobManager.get()) m->DestroyRewardedAd();
    } else if (SecondAdsManager* s = _secondAdsManager.get()) {
        s->IsRewardAdLoaded = false;
    }
}

// Reward amount

void AdsManager::AddRewardAmount(int reward) {
    // A nonzero reward is taken as given. For 0 with random rewards on, the amount is a whole
    // number of deductions: a draw of 3 with a deduction of 50 gives 150.
    int amount = reward;
    if (reward == 0) {
        if (Config::randomReward)
            amount = Random::Range(Config::randomRewardMinTimes, Config::randomRewardMaxTimes + 1) *
                     Config::deductRewardAmount;
        else
            amount = Config::addRewardAmount;
    }
    // An amount kept for the run only; it stays within the integer's range.
    long long sum = (long long)_rewardAmount + amount;
    // Summed in 64 bits, then clamped: 2147483600 plus 100 would overflow an int and becomes
    // 2147483647.
    _rewardAmount = (int)std::clamp<long long>(sum, INT_MIN, INT_MAX);
    // Holds this credit alone, before clamping, not the running total.
    _rewardCollected = amount;
}

void AdsManager::DeductRewardAmount() {
    long long v = (long long)_rewardAmount - Config::deductRewardAmount;
    // The total may go negative: 10 less a deduction of 25 leaves -15.
    _rewardAmount = (int)std::max<long long>(v, INT_MIN);
}
