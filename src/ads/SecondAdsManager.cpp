/*
 * Connects the ad layer to the second network's SDK. Awake chooses the ids, Start initialises the
 * SDK with them, and banner and interstitial loads are let through once OnInitComplete has set
 * _isInitialized. Banner answers arrive by callbacks, interstitial answers through the listener
 * methods, and both are turned into AdsManager reports. Rewarded calls go out to
 * SecondAdsRewardManager, which hands its results back through the three RewardAd report methods.
 */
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

// Banner results touch a scene object: off the main thread they go through the job queue.
void OnMain(std::function<void()> fn) {
    // Already on the main thread the job runs at once, before OnMain returns; otherwise it runs
    // later, and the caller goes on without waiting.
    if (MainThreadQueue::IsMainThread())
        fn();
    else
        MainThreadQueue::Post(std::move(fn));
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
    DConsole::Log("SecondAds initialisation complete");
    // From here on LoadBanner and LoadInterstitialAd reach the SDK; before it they return at once.
    _isInitialized = true;
}

void SecondAdsManager::OnInitFailed(InitError error, const std::string& message) {
    DConsole::Log("SecondAds initialisation failed: " + Name(error) + " - " + message);
    _isInitialized = false;
}

// Banner

void SecondAdsManager::LoadBanner() {
    if (!_isInitialized) return;
    DConsole::Log("SecondAds banner loading: " + _bannerAdUnitId);
    Banner::LoadOptions options;
    // The answer may come after this component has gone, so the callbacks hold a Ref and test it
    // instead of capturing this.
    Ref<SecondAdsManager> self(this);
    options.loadCallback = [self] {
        if (SecondAdsManager* m = self.get()) m->OnBannerLoaded();
    };
    options.errorCallback = [self](const std::string& message) {
        if (SecondAdsManager* m = self.get()) m->OnBannerError(message);
    };
    Banner::Load(_bannerAdUnitId, options);
}

void SecondAdsManager::OnBannerLoaded() {
    DConsole::Log("SecondAds banner loaded");
    OnMain([] { AdsManager::Instance()->BannerAdLoaded(); });
    // A loaded banner is shown without waiting for a further call from the ad layer.
    ShowBannerAd();
}

void SecondAdsManager::OnBannerError(const std::string& message) {
    DConsole::Log("SecondAds banner failed: " + message);
    OnMain([] { AdsManager::Instance()->BannerAdFailed(); });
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
    DConsole::Log("SecondAds interstitial loaded");
    AdsManager::Instance()->InterstitialLoaded();
}

void SecondAdsManager::OnLoadFailed(const std::string& unit, LoadError error, const std::string& message) {
    DConsole::Log("SecondAds interstitial " + unit + " failed to load: " + Name(error) + " - " + message);
    AdsManager::Instance()->InterstitialFailedToLoad();
}

void SecondAdsManager::OnShowFailure(const std::string& unit, ShowError error, const std::string& message) {
    DConsole::Log("Error showing Interstitial Ad Unit " + unit + ": " + Name(error) + " - " + message);
}

void SecondAdsManager::OnShowStart(const std::string& unit) {
    if (unit == _interstitialAdUnitId) AdsManager::Instance()->InterstitialOpened();
}

// Reports the closing whatever the completion state, since an interstitial carries no reward that
// depends on it.
void SecondAdsManager::OnShowComplete(const std::string& unit, CompletionState) {
    if (unit == _interstitialAdUnitId) AdsManager::Instance()->InterstitialClosed();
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

void SecondAdsManager::RewardAdLoaded() { AdsManager::Instance()->RewardLoaded(); }

void SecondAdsManager::RewardAdFailedToLoad() {
    // Every rewarded failure of this network counts as no connection.
    AdsManager::Instance()->rewardAdFailedReason(AdsManager::AdFailedType::NoInternet);
    // Reported after the reason is stored, so that whoever reacts to the failure can already read
    // it; Popup_Shop::ShowAd picks its alert by that reason.
    AdsManager::Instance()->RewardFailedToLoad();
}

// The network's single completion answer stands for two events. Earned is reported first, so that
// the reward is on its way before the closing makes a listener such as MyRewardManager ask for the
// next video.
void SecondAdsManager::RewardAdEarned() {
    AdsManager::Instance()->RewardEarned();
    AdsManager::Instance()->RewardClosed();
}
