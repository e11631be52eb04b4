#pragma once
/// The second network's adapter: initialisation, banner and interstitial on its SDK, rewarded work handed to
/// SecondAdsRewardManager. Test mode with the default placement names in debug runs. The SDK tells its listeners on
/// its own thread; each answer is handed to the main-thread job queue as it comes, and the adapter works only there.
#include <string>

#include "platform/ads/second/SecondAdsSdk.h"
#include "platform/core/Component.h"

class SecondAdsManager : public Component,
                         public SecondAdsSdk::InitListener,
                         public SecondAdsSdk::LoadListener,
                         public SecondAdsSdk::ShowListener {
public:
    // Awake sets this again and clears it outside debug runs.
    bool _testMode = true;
    std::string _androidGameId, _iOSGameId;
    // The value given here lasts until Start replaces it with the ad layer's choice.
    SecondAdsSdk::BannerPosition _bannerPosition = SecondAdsSdk::BannerPosition::BottomCenter;
    std::string _androidBannerAdUnitId = SecondAdsSdk::kDefaultBanner,
                _iOSBannerAdUnitId = SecondAdsSdk::kDefaultBanner;
    // Empty until InitializeAds fills it; the banner calls use this copy and not the platform
    // fields.
    std::string _bannerAdUnitId;
    std::string _androidInterstitialAdUnitId = SecondAdsSdk::kDefaultInterstitial,
                _iOSInterstitialAdUnitId = SecondAdsSdk::kDefaultInterstitial;
    std::string _interstitialAdUnitId;
    std::string _androidRewardAdUnitId = SecondAdsSdk::kDefaultRewarded,
                _iOSRewardAdUnitId = SecondAdsSdk::kDefaultRewarded;
    std::string _rewardAdUnitId;
    std::string _gameId;
    // Follows the latest initialisation answer: a failure sets it back to false.
    bool _isInitialized = false;
    /// A rewarded video of the rewarded unit is loaded (the ad layer asks it).
    bool IsRewardAdLoaded = false;

    // SecondAdsRewardManager compares the units of loaded, started and completed videos with this
    // id and ignores others.
    const std::string& rewardAdUnitId() const { return _rewardAdUnitId; }
    bool isInitialized() const { return _isInitialized; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitializeAds();
    void LoadBanner();
    void HideBannerAd();
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadRewardAd();
    void ShowRewardAd();
    void RewardAdLoaded();
    /// A rewarded load failed; the kind of failure says why.
    void RewardAdFailedToLoad(SecondAdsSdk::LoadError error);
    /// A ready rewarded video could not be shown.
    void RewardAdFailedToShow();
    void RewardAdEarned();

    void OnInitComplete() override;
    void OnInitFailed(SecondAdsSdk::InitError error, const std::string& message) override;
    void OnLoaded(const std::string& unit) override;
    void OnLoadFailed(const std::string& unit, SecondAdsSdk::LoadError error, const std::string& message) override;
    void OnShowFailure(const std::string& unit, SecondAdsSdk::ShowError error, const std::string& message) override;
    void OnShowStart(const std::string& unit) override;
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& unit, SecondAdsSdk::CompletionState state) override;

private:
    // Banner results reach these two through the callbacks set in LoadBanner, as the listener
    // interfaces are not used for banners.
    void OnBannerLoaded();
    void OnBannerError(const std::string& message);
    void ShowBannerAd();
};
