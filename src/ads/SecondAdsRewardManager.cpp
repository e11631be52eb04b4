#include "ads/SecondAdsRewardManager.h"

#include "ads/AdsManager.h"
#include "ads/MainThreadQueue.h"
#include "ads/SecondAdsManager.h"
#include "debug/DConsole.h"

using namespace SecondAdsSdk;

namespace {
// An SDK answer, from the SDK's thread: the adapter's work runs on the main thread, with the main adapter found there.
template <class F>
void OnMain(SecondAdsRewardManager* self, F work) {
    Ref<SecondAdsRewardManager> ref(self);
    MainThreadQueue::Post([ref, work] {
        if (SecondAdsRewardManager* r = ref.get()) work(r);
    });
}
}  // namespace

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
    m->IsRewardAdLoaded = false;
    if (!m->isInitialized()) {
        // A load that cannot happen says so, as an answer of its own, so that the layer's chain of asks goes on.
        DConsole::Log("SecondAds rewarded not loading: the network has not started");
        OnMain(this, [](SecondAdsRewardManager* r) {
            if (SecondAdsManager* m = r->Main()) m->RewardAdFailedToLoad(LoadError::NotInitialized);
        });
        return;
    }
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
    OnMain(this, [unit](SecondAdsRewardManager* r) {
        DConsole::Log("SecondAds rewarded loaded: " + unit);
        SecondAdsManager* m = r->Main();
        if (m && unit == m->rewardAdUnitId()) {
            m->IsRewardAdLoaded = true;
            m->RewardAdLoaded();
        }
    });
}

void SecondAdsRewardManager::OnLoadFailed(const std::string& unit, LoadError error, const std::string& message) {
    OnMain(this, [unit, error, message](SecondAdsRewardManager* r) {
        SecondAdsManager* m = r->Main();
        if (m) m->IsRewardAdLoaded = false;
        DConsole::Log("SecondAds rewarded " + unit + " failed to load: " + Name(error) + " - " + message);
        if (m) m->RewardAdFailedToLoad(error);
    });
}

void SecondAdsRewardManager::OnShowStart(const std::string& unit) {
    OnMain(this, [unit](SecondAdsRewardManager* r) {
        SecondAdsManager* m = r->Main();
        if (m && unit == m->rewardAdUnitId()) AdsManager::Instance()->RewardOpened();
    });
}

void SecondAdsRewardManager::OnShowComplete(const std::string& unit, CompletionState state) {
    OnMain(this, [unit, state](SecondAdsRewardManager* r) {
        SecondAdsManager* m = r->Main();
        if (!m || unit != m->rewardAdUnitId()) return;
        m->IsRewardAdLoaded = false;
        if (state != CompletionState::Completed) {
            // Skipped or ended otherwise: nothing is earned, and the video is done with, so the next ask loads anew.
            DConsole::Log("SecondAds rewarded ended without a reward");
            AdsManager::Instance()->RewardClosed();
            return;
        }
        DConsole::Log("SecondAds reward earned");
        m->RewardAdEarned();
    });
}

void SecondAdsRewardManager::OnShowFailure(const std::string& unit, ShowError error, const std::string& message) {
    OnMain(this, [unit, error, message](SecondAdsRewardManager* r) {
        DConsole::Log("Error showing Rewarded Ad Unit " + unit + ": " + Name(error) + " - " + message);
        SecondAdsManager* m = r->Main();
        if (m && unit == m->rewardAdUnitId()) m->RewardAdFailedToShow();
    });
}
