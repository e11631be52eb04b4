#include "ads/SecondAdsManager.h"

#include "ads/AdsManager.h"
#include "ads/MainThreadQueue.h"
#include "ads/SecondAdsRewardManager.h"
#include "debug/DConsole.h"
#include "state/Config.h"

using namespace SecondAdsSdk;

namespace {
// The desktop build runs as the Android one does.
constexpr bool kRunsOnIOS = false;

// An SDK answer, from the SDK's thread: the adapter's work runs on the main thread, where the object's life is known.
template <class F>
void OnMain(SecondAdsManager* self, F work) {
    Ref<SecondAdsManager> ref(self);
    MainThreadQueue::Post([ref, work] {
        if (SecondAdsManager* m = ref.get()) work(m);
    });
}
}  // namespace

// Has to run before Start, which copies the ids chosen here. The game id is taken from Config in
// debug runs too; only the placements and the test mode differ.
void SecondAdsManager::Awake() {
    _testMode = true;
    _androidGameId = Config::adSecondAppID;
    _androidBannerAdUnitId = kDefaultBanner;
    _androidInterstitialAdUnitId = kDefaultInterstitial;
    _androidRewardAdUnitId = kDefaultRewarded;
    if (!Config::isDebug) {
        _testMode = false;
        _androidBannerAdUnitId = Config::adSecondBannerID;
        _androidInterstitialAdUnitId = Config::adSecondInterstitialID;
        _androidRewardAdUnitId = Config::adSecondRewardID;
    }
}

void SecondAdsManager::Start() {
    // Every position other than Top ends up at the bottom.
    _bannerPosition = AdsManager::Instance()->bannerPostion() == AdsManager::AdPosition::Top
                          ? BannerPosition::TopCenter
                          : BannerPosition::BottomCenter;
    _isInitialized = false;
    InitializeAds();
}

void SecondAdsManager::OnDestroy() {
    // The SDK is given this object as three different listener types, so each one is withdrawn by
    // itself; a listener left behind could be called after the component is destroyed.
    Forget(static_cast<InitListener*>(this));
    Forget(static_cast<LoadListener*>(this));
    Forget(static_cast<ShowListener*>(this));
}

void SecondAdsManager::InitializeAds() {
    // The working ids have to be filled before Initialize and before any load, since those calls
    // read only the copies.
    _gameId = kRunsOnIOS ? _iOSGameId : _androidGameId;
    _bannerAdUnitId = _androidBannerAdUnitId;
    _interstitialAdUnitId = _androidInterstitialAdUnitId;
    _rewardAdUnitId = _androidRewardAdUnitId;
    Initialize(_gameId, _testMode, this);
    Banner::SetPosition(_bannerPosition);
}

void SecondAdsManager::OnInitComplete() {
    OnMain(this, [](SecondAdsManager* m) {
        DConsole::Log("SecondAds initialisation complete");
        m->_isInitialized = true;
    });
}

void SecondAdsManager::OnInitFailed(InitError error, const std::string& message) {
    OnMain(this, [error, message](SecondAdsManager* m) {
        DConsole::Log("SecondAds initialisation failed: " + Name(error) + " - " + message);
        m->_isInitialized = false;
    });
}

// Banner

void SecondAdsManager::LoadBanner() {
    if (!_isInitialized) return;
    DConsole::Log("SecondAds banner loading: " + _bannerAdUnitId);
    Banner::LoadOptions options;
    Ref<SecondAdsManager> self(this);
    options.loadCallback = [self] {
        MainThreadQueue::Post([self] {
            if (SecondAdsManager* m = self.get()) m->OnBannerLoaded();
        });
    };
    options.errorCallback = [self](const std::string& message) {
        MainThreadQueue::Post([self, message] {
            if (SecondAdsManager* m = self.get()) m->OnBannerError(message);
        });
    };
    Banner::Load(_bannerAdUnitId, options);
}

void SecondAdsManager::OnBannerLoaded() {
    DConsole::Log("SecondAds banner loaded");
    AdsManager::Instance()->BannerAdLoaded();
    ShowBannerAd();
}

void SecondAdsManager::OnBannerError(const std::string& message) {
    DConsole::Log("SecondAds banner failed: " + message);
    AdsManager::Instance()->BannerAdFailed();
}

void SecondAdsManager::ShowBannerAd() {
    DConsole::Log("SecondAds banner shown");
    Banner::Show(_bannerAdUnitId, Banner::ShowOptions{[] {}, [] {}, [] {}});
}

void SecondAdsManager::HideBannerAd() {
    DConsole::Log("SecondAds banner hidden");
    Banner::Hide(false);
}

// Interstitial

void SecondAdsManager::LoadInterstitialAd() {
    if (!_isInitialized) return;
    DConsole::Log("SecondAds interstitial loading: " + _interstitialAdUnitId);
    // Only interstitials are loaded with this object as listener, as rewarded loads name
    // SecondAdsRewardManager. That is why OnLoaded and OnLoadFailed take each answer to be the
    // interstitial's without comparing the unit.
    Load(_interstitialAdUnitId, static_cast<LoadListener*>(this));
}

void SecondAdsManager::ShowInterstitialAd() {
    DConsole::Log("SecondAds interstitial showing: " + _interstitialAdUnitId);
    Show(_interstitialAdUnitId, static_cast<ShowListener*>(this));
}

void SecondAdsManager::OnLoaded(const std::string&) {
    OnMain(this, [](SecondAdsManager*) {
        DConsole::Log("SecondAds interstitial loaded");
        AdsManager::Instance()->InterstitialLoaded();
    });
}

void SecondAdsManager::OnLoadFailed(const std::string& unit, LoadError error, const std::string& message) {
    OnMain(this, [unit, error, message](SecondAdsManager*) {
        DConsole::Log("SecondAds interstitial " + unit + " failed to load: " + Name(error) + " - " + message);
        AdsManager::Instance()->InterstitialFailedToLoad();
    });
}

void SecondAdsManager::OnShowFailure(const std::string& unit, ShowError error, const std::string& message) {
    OnMain(this, [unit, error, message](SecondAdsManager*) {
        DConsole::Log("Error showing Interstitial Ad Unit " + unit + ": " + Name(error) + " - " + message);
    });
}

void SecondAdsManager::OnShowStart(const std::string& unit) {
    OnMain(this, [unit](SecondAdsManager* m) {
        if (unit == m->_interstitialAdUnitId) AdsManager::Instance()->InterstitialOpened();
    });
}

void SecondAdsManager::OnShowComplete(const std::string& unit, CompletionState) {
    OnMain(this, [unit](SecondAdsManager* m) {
        if (unit == m->_interstitialAdUnitId) AdsManager::Instance()->InterstitialClosed();
    });
}

// Rewarded video, through the reward adapter

void SecondAdsManager::LoadRewardAd() {
    // The adapter is looked up anew at each call; while the ad layer has none, the call does
    // nothing.
    if (SecondAdsRewardManager* r = AdsManager::Instance()->secondAdsRewardManager()) r->LoadRewardAd();
}

void SecondAdsManager::ShowRewardAd() {
    if (SecondAdsRewardManager* r = AdsManager::Instance()->secondAdsRewardManager()) r->ShowRewardAd();
}

void SecondAdsManager::RewardAdLoaded() { AdsManager::Instance()->RewardLoaded(AdsManager::AdNetwork::SecondAds); }

void SecondAdsManager::RewardAdFailedToLoad(LoadError error) {
    // Only a load that found no connection means the player is offline.
    auto why = error == LoadError::NoConnection     ? AdsManager::AdFailedType::NoInternet
               : error == LoadError::NoFill         ? AdsManager::AdFailedType::NoFill
               : error == LoadError::NotInitialized ? AdsManager::AdFailedType::NotReady
                                                    : AdsManager::AdFailedType::Other;
    AdsManager::Instance()->RewardFailedToLoad(AdsManager::AdNetwork::SecondAds, why);
}

void SecondAdsManager::RewardAdFailedToShow() {
    AdsManager::Instance()->RewardShowFailed(AdsManager::AdNetwork::SecondAds);
}

// The network's single completion answer stands for two events. Earned is reported first, so that
// the reward is on its way before the closing makes a listener such as MyRewardManager ask for the
// next video.
void SecondAdsManager::RewardAdEarned() {
    AdsManager::Instance()->RewardEarned();
    AdsManager::Instance()->RewardClosed();
}
