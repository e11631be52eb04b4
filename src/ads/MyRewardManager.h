#pragma once
/// The play scene's rewarded-video requester: keeps one video requested from the ad layer, asks again after
/// every failure and every closed video, and credits the layer's reward amount when a video is earned.
#include "base/Singleton.h"

class MyRewardManager : public Singleton<MyRewardManager> {
public:
    /// Seconds of real time before the first request of a scene, and before each further one (the hint board stops
    /// game time, and a video watched from it is followed by the next one while it stays open).
    static constexpr float kFirstLoadSeconds = 0.2f, kAgainSeconds = 0.1f;

    void Awake() override;
    void OnEnable() override;

    void RequestRewardVideo();
    void DelayRewardLoad(float time);
    void RewardVideoLoaded();
    void RewardVideoRewarded();
    void RewardVideoFailedToLoad();
    void RewardVideoClosed();

    Routine DoDelayRewardLoad(float time);

private:
    /// A retry after a failure is waiting: a further failure (the fallback network's) adds none, so that the
    /// requests of a network that keeps failing stay one chain instead of doubling with every round.
    bool _retryWaiting = false;
    Routine RetryAfterFailure();
};
