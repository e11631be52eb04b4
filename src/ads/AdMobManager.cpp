#include "ads/AdMobManager.h"

#include "ads/AdsManager.h"
#include "ads/MainThreadQueue.h"
#include "debug/DConsole.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/Config.h"

using namespace FirstAdsSdk;

namespace {
// An SDK answer, from the SDK's thread: it only hands its work to the main thread.
void OnMain(std::function<void()> work) { MainThreadQueue::Post(std::move(work)); }

// What every full-screen ad only logs: its earnings, its impression and a click; kind is "interstitial" or "rewarded".
void LogPaidImpressionClick(FullScreenEvents& ad, const std::string& kind) {
    ad.onPaid = [kind](const AdValue& v) {
        OnMain([kind, v] {
            Debug::Log("AdMob " + kind + " paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        });
    };
    ad.onImpression = [kind] { OnMain([kind] { Debug::Log("AdMob " + kind + " impression recorded"); }); };
    ad.onClicked = [kind] { OnMain([kind] { Debug::Log("AdMob " + kind + " clicked"); }); };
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
    DestroyBannerAd();
    bool top = AdsManager::Instance()->bannerPostion() == AdsManager::AdPosition::Top;
    _bannerView =
        FirstAdsSdk::BannerView::Create(_bannerID, AdSize::Banner, top ? AdPosition::Top : AdPosition::Bottom);
    Ref<AdMobManager> self(this);
    _bannerView->onLoaded = [self] {
        OnMain([self] {
            if (AdMobManager* m = self.get()) m->HandleBannerAdLoaded();
        });
    };
    _bannerView->onLoadFailed = [self](const AdError& e) {
        OnMain([self, e] {
            if (AdMobManager* m = self.get()) m->HandleBannerAdFailedToLoad(e);
        });
    };
    _bannerView->onOpened = [] { OnMain([] { DConsole::Log("AdMob Banner Opened"); }); };
    _bannerView->onClosed = [] { OnMain([] { DConsole::Log("AdMob Banner Closed"); }); };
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
    AdsManager::Instance()->BannerAdLoaded();
}

void AdMobManager::HandleBannerAdFailedToLoad(const AdError& error) {
    DConsole::Log("AdMob Banner Failed message: " + error.message);
    AdsManager::Instance()->BannerAdFailed();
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
            OnMain([self, ad, error] {
                AdMobManager* m = self.get();
                if (!m) return;
                auto failed = [m](const std::optional<AdError>& e) { m->HandleInterstitialFailedToLoad(e); };
                if (!Filled(ad, error, "interstitial", failed)) return;
                m->_interstitialAd = ad;
                m->HandleInterstitialLoaded();
                LogPaidImpressionClick(*ad, "interstitial");
                ad->onOpened = [] {
                    OnMain([] {
                        Debug::Log("AdMob interstitial full screen content opened");
                        AdsManager::Instance()->InterstitialOpened();
                    });
                };
                ad->onClosed = [] {
                    OnMain([] {
                        Debug::Log("AdMob interstitial full screen content closed");
                        AdsManager::Instance()->InterstitialClosed();
                    });
                };
                ad->onFailedToOpen = [](const AdError& e) {
                    OnMain([e] { Debug::Log("AdMob interstitial failed to open: " + e.message); });
                };
            });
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
    DestroyRewardedAd();
    Debug::Log("AdMob rewarded loading: " + _rewardID);
    Ref<AdMobManager> self(this);
    int request = ++_rewardRequest;
    FirstAdsSdk::RewardedAd::Load(
        _rewardID, AdRequest{},
        [self, request](std::shared_ptr<FirstAdsSdk::RewardedAd> ad, std::optional<AdError> error) {
            OnMain([self, request, ad, error] {
                AdMobManager* m = self.get();
                if (!m) return;
                if (request != m->_rewardRequest) {
                    Debug::Log("AdMob rewarded answer of an earlier request dropped");
                    return;
                }
                auto failed = [m](const std::optional<AdError>& e) { m->HandleRewardAdFailedToLoad(e); };
                if (!Filled(ad, error, "rewarded", failed)) return;
                m->_rewardedAd = ad;
                LogPaidImpressionClick(*ad, "rewarded");
                ad->onOpened = [self] {
                    OnMain([self] {
                        Debug::Log("AdMob rewarded full screen content opened");
                        if (AdMobManager* m = self.get()) m->HandleRewardAdOpening();
                    });
                };
                ad->onClosed = [self] {
                    OnMain([self] {
                        Debug::Log("AdMob rewarded full screen content closed");
                        if (AdMobManager* m = self.get()) m->HandleRewardAdClosed();
                    });
                };
                ad->onFailedToOpen = [self](const AdError& e) {
                    OnMain([self, e] {
                        Debug::Log("AdMob rewarded failed to open: " + e.message);
                        if (AdMobManager* m = self.get()) m->HandleRewardAdFailedToShow();
                    });
                };
                m->HandleRewardAdLoaded();
            });
        });
}

void AdMobManager::DestroyRewardedAd() {
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd.reset();
}

void AdMobManager::HandleRewardAdLoaded() {
    DConsole::Log("AdMob Reward Loaded");
    AdsManager::Instance()->RewardLoaded(AdsManager::AdNetwork::AdMob);
}

void AdMobManager::HandleRewardAdFailedToLoad(const std::optional<AdError>& error) {
    std::string message = error ? error->message : std::string();
    // No connection by the network's own message; a load the network had no ad for by its code.
    auto why = message == kNetworkError                        ? AdsManager::AdFailedType::NoInternet
               : error && error->code == AdError::Code::NoFill ? AdsManager::AdFailedType::NoFill
                                                               : AdsManager::AdFailedType::Other;
    DConsole::Log("AdMob Reward Failed Error: " + message);
    AdsManager::Instance()->RewardFailedToLoad(AdsManager::AdNetwork::AdMob, why);
}

void AdMobManager::HandleRewardAdOpening() {
    DConsole::Log("AdMob Reward Opening");
    AdsManager::Instance()->RewardOpened();
}

void AdMobManager::HandleRewardAdClosed() {
    DConsole::Log("AdMob Reward Closed");
    AdsManager::Instance()->RewardClosed();
}

void AdMobManager::HandleRewardAdFailedToShow() {
    DConsole::Log("AdMob Reward Failed To Show: ");
    AdsManager::Instance()->RewardShowFailed(AdsManager::AdNetwork::AdMob);
}

void AdMobManager::ShowRewardedAd() {
    if (!_rewardedAd || !_rewardedAd->CanShow()) {
        DConsole::Log("Rewarded ad is not ready yet");
        return;
    }
    Ref<AdMobManager> self(this);
    _rewardedAd->Show([self](const Reward& r) {
        OnMain([self, r] {
            if (AdMobManager* m = self.get()) m->HandleUserEarnedReward(r);
        });
    });
}

// The network's amount and type are only logged. The layer learns just that a reward was earned
// and works out its own amount in AddRewardAmount.
void AdMobManager::HandleUserEarnedReward(const Reward& reward) {
    Debug::Log("AdMob reward earned: " + std::to_string(reward.amount) + " " + reward.type);
    DConsole::Log("AdMob Reward Earned");
    AdsManager::Instance()->RewardEarned();
}
