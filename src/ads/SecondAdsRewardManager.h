/*
 * Declares the rewarded half of the second network's adapter, a listener of its own so that
 * rewarded answers stay apart from the interstitial ones that SecondAdsManager receives.
 */
#pragma once
/// Loads and shows the second network's rewarded videos for SecondAdsManager.
#include <string>

#include "platform/ads/second/SecondAdsSdk.h"
#include "platform/core/Component.h"

class SecondAdsManager;

class SecondAdsRewardManager : public Component, public SecondAdsSdk::LoadListener, public SecondAdsSdk::ShowListener {
public:
    // Filled by Start or by the first call of Main(), whichever comes sooner.
    Ref<SecondAdsManager> _secondAdsManager;

    void Start() override;
    void OnDestroy() override;
    void LoadRewardAd();
    void ShowRewardAd();

    void OnLoaded(const std::string& unit) override;
    void OnLoadFailed(const std::string& unit, SecondAdsSdk::LoadError error, const std::string& message) override;
    void OnShowFailure(const std::string& unit, SecondAdsSdk::ShowError error, const std::string& message) override;
    void OnShowStart(const std::string& unit) override;
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& unit, SecondAdsSdk::CompletionState state) override;

private:
    // Use this instead of the field: it fills the field when needed, and may still return null.
    SecondAdsManager* Main();
};
