/*
 * Carries out the rewarded loads and showings that SecondAdsManager passes on, with itself as the
 * SDK's listener. The unit id and the loaded flag belong to the main adapter, which Main() finds,
 * so each step starts by fetching it. Results go back through that adapter to AdsManager, except
 * for the start of a showing, which is reported directly.
 */
#include "ads/SecondAdsRewardManager.h"

#include "ads/AdsManager.h"
#include "ads/SecondAdsManager.h"
#include "debug/DConsole.h"

using namespace SecondAdsSdk;

void SecondAdsRewardManager::Start() { _secondAdsManager = AdsManager::Instance()->secondAdsManager(); }

void SecondAdsRewardManager::OnDestroy() {
    // Both registrations are withdrawn, so that a late answer does not reach a destroyed listener.
    Forget(static_cast<LoadListener*>(this));
    Forget(static_cast<ShowListener*>(this));
}

SecondAdsManager* SecondAdsRewardManager::Main() {
    // Before its own start the adapter still finds the main one through the ad layer.
    if (!_secondAdsManager) _secondAdsManager = AdsManager::Instance()->secondAdsManager();
    // Null when the ad layer has no main adapter; each caller tests for it.
    return _secondAdsManager.get();
}

void SecondAdsRewardManager::LoadRewardAd() {
    SecondAdsManager* m = Main();
    if (!m) return;
    // Cleared before the initialisation test, so that a new request drops the old ready state even
    // when no load follows.
    m->IsRewardAdLoaded = false;
    if (!m->isInitialized()) return;
    DConsole::Log("SecondAds rewarded loading: " + m->rewardAdUnitId());
    Load(m->rewardAdUnitId(), static_cast<LoadListener*>(this));
}

void SecondAdsRewardManager::ShowRewardAd() {
    SecondAdsManager* m = Main();
    if (!m) return;
    DConsole::Log("SecondAds rewarded showing");
    Show(m->rewardAdUnitId(), static_cast<ShowListener*>(this));
}

void SecondAdsRewardManager::OnLoaded(const std::string& unit) {
    DConsole::Log("SecondAds rewarded loaded: " + unit);
    SecondAdsManager* m = Main();
    if (m && unit == m->rewardAdUnitId()) {
        // Set before the report, so that a listener asking for readiness during it gets true.
        m->IsRewardAdLoaded = true;
        m->RewardAdLoaded();
    }
}

void SecondAdsRewardManager::OnLoadFailed(const std::string& unit, LoadError error, const std::string& message) {
    SecondAdsManager* m = Main();
    if (m) m->IsRewardAdLoaded = false;
    DConsole::Log("SecondAds rewarded " + unit + " failed to load: " + Name(error) + " - " + message);
    if (m) m->RewardAdFailedToLoad();
}

void SecondAdsRewardManager::OnShowStart(const std::string& unit) {
    SecondAdsManager* m = Main();
    if (m && unit == m->rewardAdUnitId()) AdsManager::Instance()->RewardOpened();
}

void SecondAdsRewardManager::OnShowComplete(const std::string& unit, CompletionState state) {
    SecondAdsManager* m = Main();
    // A reward needs both the rewarded unit and a completed showing.
    if (!m || unit != m->rewardAdUnitId() || state != CompletionState::Completed) return;
    DConsole::Log("SecondAds reward earned");
    // The video is used up. Clearing the flag after the report instead could wipe out the result
    // of a new load begun while it is handled.
    m->IsRewardAdLoaded = false;
    m->RewardAdEarned();
}

void SecondAdsRewardManager::OnShowFailure(const std::string& unit, ShowError error, const std::string& message) {
    DConsole::Log("Error showing Rewarded Ad Unit " + unit + ": " + Name(error) + " - " + message);
}
