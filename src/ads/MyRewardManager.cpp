#include "ads/MyRewardManager.h"

#include <memory>

#include "ads/AdsManager.h"
#include "ads/MainThreadQueue.h"
#include "debug/DConsole.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void MyRewardManager::Awake() { InitSingleton(); }

void MyRewardManager::OnEnable() { DelayRewardLoad(kFirstLoadSeconds); }

void MyRewardManager::DelayRewardLoad(float time) { StartRoutine(DoDelayRewardLoad(time)); }

namespace {
// Waits seconds of real time: the hint board stops game time, and a second video must still come while it is open.
WaitUntil RealSeconds(float seconds) {
    double until = Time::unscaledTime() + seconds;
    return WaitUntil([until] { return Time::unscaledTime() >= until; });
}
}  // namespace

Routine MyRewardManager::DoDelayRewardLoad(float time) {
    co_await RealSeconds(time);
    RequestRewardVideo();
}

void MyRewardManager::RequestRewardVideo() {
    DConsole::Log("BoardManager Requesting Reward");
    // Each callback looks the manager up again through this Ref when it is called, and does
    // nothing if the manager has gone by then.
    Ref<MyRewardManager> self(this);
    auto record = std::make_shared<AdsManager::RewardCallback>();
    record->rewardLoaded = [self] {
        if (MyRewardManager* m = self.get()) m->RewardVideoLoaded();
    };
    record->rewardFailedToLoad = [self] {
        if (MyRewardManager* m = self.get()) m->RewardVideoFailedToLoad();
    };
    record->rewardEarned = [self] {
        if (MyRewardManager* m = self.get()) m->RewardVideoRewarded();
    };
    record->rewardClosed = [self] {
        if (MyRewardManager* m = self.get()) m->RewardVideoClosed();
    };
    // Registered before the load starts, so that a quick answer already finds its listener.
    AdsManager::Instance()->RewardAddListener(record);
    AdsManager::Instance()->LoadReward(AdsManager::AdNetwork::None);
}

void MyRewardManager::RewardVideoLoaded() { DConsole::Log("Board RewardLoaded"); }

void MyRewardManager::RewardVideoRewarded() {
    DConsole::Log("Board RewardEarned");
    Debug::Log("Board RewardEarned");
    MainThreadQueue::Post([] {
        AdsManager* ads = AdsManager::Instance();
        ads->IsRewarded(true);
        ads->AddRewardAmount(0);
    });
}

// The handlers may be called on an ad SDK's thread: what touches the scene or the layer goes to the job queue.
void MyRewardManager::RewardVideoFailedToLoad() {
    DConsole::Log("Board RewardFailed");
    Ref<MyRewardManager> self(this);
    MainThreadQueue::Post([self] {
        MyRewardManager* m = self.get();
        // Tested inside the job: of two failures in a row the first job sets the flag and starts
        // the wait, the second returns here.
        if (!m || m->_retryWaiting) return;
        m->_retryWaiting = true;
        m->StartRoutine(m->RetryAfterFailure());
    });
}

Routine MyRewardManager::RetryAfterFailure() {
    co_await RealSeconds(kAgainSeconds);
    _retryWaiting = false;
    RequestRewardVideo();
}

void MyRewardManager::RewardVideoClosed() {
    DConsole::Log("Board RewardClosed");
    Ref<MyRewardManager> self(this);
    MainThreadQueue::Post([self] {
        if (MyRewardManager* m = self.get()) m->DelayRewardLoad(kAgainSeconds);
    });
}
