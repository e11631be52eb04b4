/*
 * Runs banner, interstitial and rewarded ads on one SDK and reports each result to AdsManager.
 * Awake picks the ad unit identifiers that every later request reads, and Start configures the SDK
 * before initializing it. A request releases the previous ad and starts a load. A full-screen ad
 * is kept only once its load succeeds, while the banner view is kept from the moment it is
 * created. SDK callbacks reach the component through a Ref that is checked at call time, so an
 * answer that comes after the component is gone is dropped.
 */
#include "ads/AdMobManager.h"

#include "ads/AdsManager.h"
#include "ads/MainThreadQueue.h"
#include "debug/DConsole.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/Config.h"

using namespace FirstAdsSdk;

namespace {
// What every full-screen ad only logs: its earnings, its impression and a click; kind is "interstitial" or "rewarded".
void LogPaidImpressionClick(FullScreenEvents& ad, const std::string& kind) {
    // The callbacks outlive this call, so each captures its own copy of kind. The value is logged
    // in raw micros, millionths of the currency unit: 2500 with USD means 0.0025 dollars.
    ad.onPaid = [kind](const AdValue& v) {
        Debug::Log("AdMob " + kind + " paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    };
    ad.onImpression = [kind] { Debug::Log("AdMob " + kind + " impression recorded"); };
    ad.onClicked = [kind] { Debug::Log("AdMob " + kind + " clicked"); };
}

// Whether a load's answer holds an ad; an error, or neither an ad nor an error, is logged and handed to failed.
template <class Ad, class Failed>
bool Filled(const std::shared_ptr<Ad>& ad, const std::optional<AdError>& error, const std::string& kind,
            Failed failed) {
    // An error wins even if an ad came with it. True is returned only for a non-null ad without an
    // error, so callers may dereference the ad after it; on false, failed has already run exactly
    // once.
    if (error) {
        Debug::Log("AdMob " + kind + " failed to load: " + error->message);
        failed(error);
        return false;
    }
    if (!ad) {
        Debug::LogError("AdMob " + kind + " load finished with neither an ad nor an error");
        failed(std::nullopt);
        return false;
    }
    Debug::Log("AdMob " + kind + " loaded: " + ad->responseInfo());
    return true;
}
}  // namespace

// Must run before any request, since the identifiers are empty until then. Debug runs use the test
// set for all three formats, so they do not load the configured ad units.
void AdMobManager::Awake() {
    if (Config::isDebug) {
        DConsole::Log("Test Ad at: " + gameObject()->name);
        _appID = _testAppID;
        _bannerID = _testBannerID;
        _interstitialID = _testInterstitialID;
        _rewardID = _testRewardID;
    } else {
        _appID = Config::adMobAppID;
        _bannerID = Config::adMobBannerID;
        _interstitialID = Config::adMobInterstitialID;
        _rewardID = Config::adMobRewardID;
    }
}

void AdMobManager::Start() {
    SetPauseWhileFullScreen(true);
    RequestConfiguration config;
    // The configuration is handed over before Initialize, so it is already in place when the SDK
    // starts up.
    config.childDirected = false;
    config.testDevices = {"SIMULATOR"};
    SetRequestConfiguration(config);
    Initialize([] { RunOnMainThread([] {}); });
}

// Banner

void AdMobManager::RequestBannerAd() {
    // The old view is destroyed first, because the assignment below would otherwise drop the only
    // reference held here without calling Destroy on it.
    DestroyBannerAd();
    // The layer and the SDK each have their own AdPosition type, so the value is translated rather
    // than cast. Anything but Top becomes Bottom.
    bool top = AdsManager::Instance()->bannerPostion() == AdsManager::AdPosition::Top;
    _bannerView =
        FirstAdsSdk::BannerView::Create(_bannerID, AdSize::Banner, top ? AdPosition::Top : AdPosition::Bottom);
    Ref<AdMobManager> self(this);
    // All callbacks are attached before Load, so even an answer given during the Load call finds
    // its handler.
    _bannerView->onLoaded = [self] {
        if (AdMobManager* m = self.get()) m->HandleBannerAdLoaded();
    };
    _bannerView->onLoadFailed = [self](const AdError& e) {
        if (AdMobManager* m = self.get()) m->HandleBannerAdFailedToLoad(e);
    };
    _bannerView->onOpened = [] { DConsole::Log("AdMob Banner Opened"); };
    _bannerView->onClosed = [] { DConsole::Log("AdMob Banner Closed"); };
    _bannerView->Load(AdRequest{});
}

// Can be called with no banner present. The reference is cleared as well, so a second call does
// nothing.
void AdMobManager::DestroyBannerAd() {
    if (_bannerView) _bannerView->Destroy();
    _bannerView.reset();
}

void AdMobManager::HandleBannerAdLoaded() {
    DConsole::Log("AdMob Banner Loaded");
    // The layer switches scene objects on and off in answer to this, so the call goes through the
    // queue and runs in its next Update. Without a queue it runs at once.
    MainThreadQueue::Post([] { AdsManager::Instance()->BannerAdLoaded(); });
}

void AdMobManager::HandleBannerAdFailedToLoad(const AdError& error) {
    DConsole::Log("AdMob Banner Failed message: " + error.message);
    // Posted like the loaded result. The job may start a load from the fallback network, which
    // comes back to this adapter to destroy the failed view.
    MainThreadQueue::Post([] { AdsManager::Instance()->BannerAdFailed(); });
}

// Interstitial

void AdMobManager::RequestInterstitialAd() {
    // The old ad is let go; the reference stays until a new one replaces it.
    if (_interstitialAd) _interstitialAd->Destroy();
    Debug::Log("AdMob interstitial loading: " + _interstitialID);
    Ref<AdMobManager> self(this);
    FirstAdsSdk::InterstitialAd::Load(
        _interstitialID, AdRequest{},
        [self](std::shared_ptr<FirstAdsSdk::InterstitialAd> ad, std::optional<AdError> error) {
            // The load can finish long after the request, so the component is looked up again here
            // instead of capturing this.
            AdMobManager* m = self.get();
            if (!m) return;
            auto failed = [m](const std::optional<AdError>& e) { m->HandleInterstitialFailedToLoad(e); };
            if (!Filled(ad, error, "interstitial", failed)) return;
            // Stored before the layer is told, so a show requested in answer to the loaded report
            // already finds the new ad.
            m->_interstitialAd = ad;
            m->HandleInterstitialLoaded();
            LogPaidImpressionClick(*ad, "interstitial");
            ad->onOpened = [] {
                Debug::Log("AdMob interstitial full screen content opened");
                // Opening uses up the loaded ad: the layer clears its loaded flag here, and on
                // closing it requests the next one.
                AdsManager::Instance()->InterstitialOpened();
            };
            ad->onClosed = [] {
                Debug::Log("AdMob interstitial full screen content closed");
                AdsManager::Instance()->InterstitialClosed();
            };
            ad->onFailedToOpen = [](const AdError& e) {
                Debug::Log("AdMob interstitial failed to open: " + e.message);
            };
        });
}

void AdMobManager::HandleInterstitialLoaded() {
    DConsole::Log("AdMob Interstitial Loaded");
    AdsManager::Instance()->InterstitialLoaded();
}

// The error is empty when the load brought neither an ad nor an error; the message is then logged
// as empty and the layer still hears of the failure, so its fallback can start.
void AdMobManager::HandleInterstitialFailedToLoad(const std::optional<AdError>& error) {
    DConsole::Log("AdMob Interstitial Failed message: " + (error ? error->message : std::string()));
    AdsManager::Instance()->InterstitialFailedToLoad();
}

// Does nothing when no ad is held or the held one can't be shown, for instance while a new load is
// running after Destroy.
void AdMobManager::ShowInterstitialAd() {
    if (_interstitialAd && _interstitialAd->CanShow()) _interstitialAd->Show();
}

void AdMobManager::DestroyInterstitialAd() {
    if (_interstitialAd) _interstitialAd->Destroy();
    _interstitialAd.reset();
}

// Rewarded video

void AdMobManager::RequestRewardAd() {
    DConsole::Log("AdMob Reward Loading");
    if (_rewardedAd) _rewardedAd->Destroy();
    // Cleared at once, unlike the interstitial's reference, so AdsManager::IsRewardLoaded answers
    // false until the new video arrives.
    _rewardedAd.reset();
    Debug::Log("AdMob rewarded loading: " + _rewardID);
    Ref<AdMobManager> self(this);
    FirstAdsSdk::RewardedAd::Load(
        _rewardID, AdRequest{}, [self](std::shared_ptr<FirstAdsSdk::RewardedAd> ad, std::optional<AdError> error) {
            AdMobManager* m = self.get();
            if (!m) return;
            auto failed = [m](const std::optional<AdError>& e) { m->HandleRewardAdFailedToLoad(e); };
            if (!Filled(ad, error, "rewarded", failed)) return;
            // The order matters: the loaded report runs the game's listener, which may ask at once
            // whether a video is ready or show it, and both read this field.
            m->_rewardedAd = ad;
            m->HandleRewardAdLoaded();
            LogPaidImpressionClick(*ad, "rewarded");
            // These events fire when the video is shown, well after this callback has returned, so
            // they check self again instead of reusing m.
            ad->onOpened = [self] {
                Debug::Log("AdMob rewarded full screen content opened");
                if (AdMobManager* m = self.get()) m->HandleRewardAdOpening();
            };
            ad->onClosed = [self] {
                Debug::Log("AdMob rewarded full screen content closed");
                if (AdMobManager* m = self.get()) m->HandleRewardAdClosed();
            };
            ad->onFailedToOpen = [self](const AdError& e) {
                Debug::Log("AdMob rewarded failed to open: " + e.message);
                if (AdMobManager* m = self.get()) m->HandleRewardAdFailedToShow();
            };
        });
}

void AdMobManager::HandleRewardAdLoaded() {
    DConsole::Log("AdMob Reward Loaded");
    AdsManager::Instance()->RewardLoaded();
}

// The reason is set before the failure is reported, because the report runs the listener, which
// may read it, and a fallback load then resets it to None. Only a message exactly equal to
// kNetworkError counts as NoInternet; everything else is Other.
void AdMobManager::HandleRewardAdFailedToLoad(const std::optional<AdError>& error) {
    std::string message = error ? error->message : std::string();
    AdsManager::Instance()->rewardAdFailedReason(message == kNetworkError ? AdsManager::AdFailedType::NoInternet
                                                                          : AdsManager::AdFailedType::Other);
    DConsole::Log("AdMob Reward Failed Error: " + message);
    AdsManager::Instance()->RewardFailedToLoad();
}

void AdMobManager::HandleRewardAdOpening() {
    DConsole::Log("AdMob Reward Opening");
    AdsManager::Instance()->RewardOpened();
}

void AdMobManager::HandleRewardAdClosed() {
    DConsole::Log("AdMob Reward Closed");
    AdsManager::Instance()->RewardClosed();
}

void AdMobManager::HandleRewardAdFailedToShow() { DConsole::Log("AdMob Reward Failed To Show: "); }

void AdMobManager::ShowRewardedAd() {
    if (!_rewardedAd || !_rewardedAd->CanShow()) {
        DConsole::Log("Rewarded ad is not ready yet");
        return;
    }
    Ref<AdMobManager> self(this);
    // The earned reward comes through this callback, separately from onClosed, so the layer gets
    // two reports for a video watched to its reward and then closed.
    _rewardedAd->Show([self](const Reward& r) {
        if (AdMobManager* m = self.get()) m->HandleUserEarnedReward(r);
    });
}

// The network's amount and type are only logged. The layer learns just that a reward was earned
// and works out its own amount in AddRewardAmount.
void AdMobManager::HandleUserEarnedReward(const Reward& reward) {
    Debug::Log("AdMob reward earned: " + std::to_string(reward.amount) + " " + reward.type);
    DConsole::Log("AdMob Reward Earned");
    AdsManager::Instance()->RewardEarned();
}
