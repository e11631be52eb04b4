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
    /// Why the latest rewarded load failed: offline, another network error, no video to give, or a network that
    /// has not started.
    enum class AdFailedType { None = 0, NoInternet = 1, Other = 2, NoFill = 3, NotReady = 4 };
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
    /// Seconds (real time) a shown interstitial may stay silent before it counts as closed.
    float _interstitialShowTimeout = 60;
    /// Seconds (real time) a rewarded load may go unanswered before it counts as failed.
    float _rewardLoadTimeout = 30;

    /// Seconds of game time before the start-up routine asks for the banner and the interstitial.
    static constexpr float kDelayLoadSeconds = 2;

    SecondAdsManager* secondAdsManager() const { return _secondAdsManager.get(); }
    SecondAdsRewardManager* secondAdsRewardManager() const { return _secondAdsRewardManager.get(); }
    AdPosition bannerPostion() const { return _bannerPosition; }
    bool IsRewarded() const { return _isRewarded; }
    void IsRewarded(bool v) { _isRewarded = v; }
    int RewardCollected() const { return _rewardCollected; }
    /// Why the latest rewarded request failed; it stands until a video loads, so a press while a retry runs still
    /// learns why there is none.
    AdFailedType rewardAdFailedReason() const { return _rewardAdFailedReason; }
    void rewardAdFailedReason(AdFailedType t) { _rewardAdFailedReason = t; }
    AdNetwork currentBannerNetwork() const { return _currentBannerNetwork; }
    AdNetwork currentInterstitialNetwork() const { return _currentInterstitialNetwork; }
    AdNetwork currentRewardNetwork() const { return _currentRewardNetwork; }
    bool isAlreadyInsterstitialLoaded() const { return _isAlreadyInsterstitialLoaded; }
    bool isAlreadyRewardLoaded() const { return _isAlreadyRewardLoaded; }
    /// The network whose rewarded load is on its way, or None.
    AdNetwork rewardLoadingFrom() const { return _rewardLoadingFrom; }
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
    /// A shown interstitial has been closed (or given up on): the next one is asked for, so that every paced victory
    /// screen has one. A close that comes after the give-up is only logged.
    void InterstitialClosed();

    void RewardAddListener(std::shared_ptr<RewardCallback> rewardCallback);
    /// Asks for a rewarded video, one request at a time: while one is on its way a further ask waits for its answer.
    void LoadReward(AdNetwork adNetwork);
    /// Shows the ready rewarded video; a given action replaces the listener's earned action.
    void ShowReward(std::function<void()> rewardEarned = nullptr);
    /// Whether the network holding the ready video can show it now (logged).
    bool IsRewardLoaded();
    /// The same without the log line, for what is drawn every frame.
    bool RewardReady() const;
    /// Answers of the adapters, on the main thread, each naming the network that gives it.
    void RewardLoaded(AdNetwork from);
    void RewardFailedToLoad(AdNetwork from, AdFailedType why);
    void RewardEarned();
    void RewardClosed();
    void RewardOpened();
    /// A ready video could not be shown: it is let go and a new one is asked for.
    void RewardShowFailed(AdNetwork from);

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
    /// A shown interstitial that has not reported its close yet, since this real time (seconds); below 0 none.
    double _interstitialShowSince = -1;
    /// A shown rewarded video that has not reported back yet, since this real time (seconds); below 0 none.
    double _rewardShowSince = -1;
    /// The rewarded request on its way: its network (None: none) and since when (real time, seconds).
    AdNetwork _rewardLoadingFrom = AdNetwork::None;
    double _rewardLoadSince = 0;
    /// Lets the held video of a network go (given up or failed to show), so that its next load is a real one.
    void ForgetReward(AdNetwork n);
};
