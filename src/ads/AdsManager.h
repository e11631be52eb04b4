#pragma once
/// The one way the game shows ads: banner, interstitial and rewarded video from two networks, with a fallback
/// network after a failed load, the reason of the latest failed rewarded load, and an in-memory reward amount.
#include <functional>
#include <memory>
#include <string>

#include "base/Singleton.h"

class AdMobManager;
class SecondAdsManager;
class SecondAdsRewardManager;

class AdsManager : public SingletonDontDestroy<AdsManager> {
public:
    enum class AdNetwork { None = 0, AdMob = 1, SecondAds = 2 };
    enum class AdFailedType { None = 0, NoInternet = 1, Other = 2 };
    enum class AdPosition { Bottom = 0, Top = 1 };
    /// What the rewarded-video listener is told; any action may be empty.
    struct RewardCallback {
        std::function<void()> rewardLoaded, rewardFailedToLoad, rewardEarned, rewardClosed;
    };

    static std::string Name(AdNetwork n);
    static std::string Name(AdFailedType t);

    Ref<AdMobManager> _adMobManager;
    Ref<SecondAdsManager> _secondAdsManager;
    Ref<SecondAdsRewardManager> _secondAdsRewardManager;
    AdNetwork _firstAdNetwork = AdNetwork::AdMob;
    AdNetwork _fallbackNetwork = AdNetwork::None;
    AdPosition _bannerPosition = AdPosition::Bottom;
    bool _showBannerOnLoad = false;
    Ref<GameObject> _adBannerBackground;
    /// Seconds (real time) a shown rewarded video may stay silent before it counts as closed.
    float _rewardShowTimeout = 60;

    /// Seconds of game time before the start-up routine asks for the banner and the interstitial.
    static constexpr float kDelayLoadSeconds = 2;

    SecondAdsManager* secondAdsManager() const { return _secondAdsManager.get(); }
    SecondAdsRewardManager* secondAdsRewardManager() const { return _secondAdsRewardManager.get(); }
    AdPosition bannerPostion() const { return _bannerPosition; }
    bool IsRewarded() const { return _isRewarded; }
    void IsRewarded(bool v) { _isRewarded = v; }
    int RewardCollected() const { return _rewardCollected; }
    AdFailedType rewardAdFailedReason() const { return _rewardAdFailedReason; }
    void rewardAdFailedReason(AdFailedType t) { _rewardAdFailedReason = t; }
    AdNetwork currentBannerNetwork() const { return _currentBannerNetwork; }
    AdNetwork currentInterstitialNetwork() const { return _currentInterstitialNetwork; }
    AdNetwork currentRewardNetwork() const { return _currentRewardNetwork; }
    bool isAlreadyInsterstitialLoaded() const { return _isAlreadyInsterstitialLoaded; }
    bool isAlreadyRewardLoaded() const { return _isAlreadyRewardLoaded; }
    /// The registered listener's record, or none.
    const RewardCallback* rewardCallback() const { return _rewardCallback.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

    void LoadBanner(AdNetwork adNetwork);
    void DestroyBanner();
    void BannerAdLoaded();
    void BannerAdFailed();

    void LoadInterstitial(AdNetwork adNetwork);
    void ShowInterstitial();
    void InterstitialLoaded();
    void InterstitialFailedToLoad();
    void InterstitialOpened();
    /// A shown interstitial has been closed: the next one is asked for, so that every paced victory screen has one.
    void InterstitialClosed();

    void RewardAddListener(std::shared_ptr<RewardCallback> rewardCallback);
    void LoadReward(AdNetwork adNetwork);
    /// Shows the rewarded video; a given action replaces the listener's earned action.
    void ShowReward(std::function<void()> rewardEarned = nullptr);
    bool IsRewardLoaded();
    void RewardLoaded();
    void RewardFailedToLoad();
    void RewardEarned();
    void RewardClosed();
    void RewardOpened();

    /// Credits a reward: 0 means the configured amount.
    void AddRewardAmount(int reward);
    int GetRewardAmount() const { return _rewardAmount; }
    void DeductRewardAmount();

    Routine DelayLoad();

private:
    AdNetwork Resolve(AdNetwork n) const { return n == AdNetwork::None ? _firstAdNetwork : n; }
    /// The network to ask after a failure of the current one, or None.
    AdNetwork FallbackAfter(AdNetwork current) const;
    void SetBannerBackground(bool shown);

    bool _isRewarded = false;
    int _rewardAmount = 0;
    int _rewardCollected = 0;
    AdNetwork _currentBannerNetwork = AdNetwork::None;
    AdNetwork _currentInterstitialNetwork = AdNetwork::None;
    AdNetwork _currentRewardNetwork = AdNetwork::None;
    std::shared_ptr<RewardCallback> _rewardCallback;
    AdFailedType _rewardAdFailedReason = AdFailedType::None;
    bool _isAlreadyInsterstitialLoaded = false;
    bool _isAlreadyRewardLoaded = false;
    /// A shown rewarded video that has not reported back yet, since this real time (seconds); below 0 none.
    double _rewardShowSince = -1;
};
