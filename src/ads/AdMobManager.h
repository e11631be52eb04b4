#pragma once
/// The first network's adapter: turns the ad layer's requests into calls on its SDK and the SDK's answers into
/// the layer's results. Test identifiers in debug runs, the configured ones otherwise. The SDK answers on its own
/// thread; every answer is handed to the main-thread job queue as it comes, and the adapter works only there.
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/first/FirstAdsSdk.h"
#include "platform/core/Component.h"

class AdMobManager : public Component {
public:
    /// The network's identifiers for test ads.
    static constexpr const char* _testAppID = "first-test-app";
    static constexpr const char* _testBannerID = "first-test-banner";
    static constexpr const char* _testInterstitialID = "first-test-interstitial";
    static constexpr const char* _testRewardID = "first-test-rewarded";

    // Null before the first request and after DestroyBannerAd. A non-null view may still be
    // loading. The accessors share their names with the SDK types, so inside this class a type
    // such as std::shared_ptr<FirstAdsSdk::InterstitialAd> needs its qualifier.
    std::shared_ptr<FirstAdsSdk::BannerView> BannerView() const { return _bannerView; }
    std::shared_ptr<FirstAdsSdk::InterstitialAd> InterstitialAd() const { return _interstitialAd; }
    std::shared_ptr<FirstAdsSdk::RewardedAd> RewardedAd() const { return _rewardedAd; }
    // The identifiers are empty until Awake has run.
    const std::string& appID() const { return _appID; }
    const std::string& bannerID() const { return _bannerID; }
    const std::string& interstitialID() const { return _interstitialID; }
    const std::string& rewardID() const { return _rewardID; }

    void Awake() override;
    void Start() override;

    void RequestBannerAd();
    void DestroyBannerAd();
    void RequestInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void RequestRewardAd();
    void ShowRewardedAd();
    /// Lets the held rewarded ad go (the layer gave up on it).
    void DestroyRewardedAd();

private:
    void HandleBannerAdLoaded();
    void HandleBannerAdFailedToLoad(const FirstAdsSdk::AdError& error);
    void HandleInterstitialLoaded();
    // The error is optional because a load can also end with neither an ad nor an error.
    void HandleInterstitialFailedToLoad(const std::optional<FirstAdsSdk::AdError>& error);
    void HandleRewardAdLoaded();
    void HandleRewardAdFailedToLoad(const std::optional<FirstAdsSdk::AdError>& error);
    void HandleRewardAdOpening();
    void HandleRewardAdClosed();
    void HandleRewardAdFailedToShow();
    void HandleUserEarnedReward(const FirstAdsSdk::Reward& reward);

    std::shared_ptr<FirstAdsSdk::BannerView> _bannerView;
    std::shared_ptr<FirstAdsSdk::InterstitialAd> _interstitialAd;
    std::shared_ptr<FirstAdsSdk::RewardedAd> _rewardedAd;
    std::string _appID, _bannerID, _interstitialID, _rewardID;
    /// Counts rewarded requests, so that the answer of one given up on cannot stand for a later one.
    int _rewardRequest = 0;
};
