#pragma once
/// The main-thread job queue: ad callbacks that arrive on an SDK's thread hand their scene and store work to it,
/// and it runs the jobs in order once a frame on the main thread.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/core/Component.h"

class MainThreadQueue : public Component {
public:
    /// The one queue, set when it wakes.
    static inline Ref<MainThreadQueue> wkr;
    /// Waiting jobs, oldest first; guarded by the queue's lock.
    std::deque<std::function<void()>> jobs;

    /// Appends a job; callable from any thread.
    void AddJob(std::function<void()> newJob);
    /// Hands a job to the queue from any thread; on the main thread with no queue (a test without the app
    /// objects) it runs at once.
    static void Post(std::function<void()> newJob);
    /// Whether the caller runs on the main thread (the one the queue woke on; any thread before a queue woke).
    static bool IsMainThread();

    void Awake() override;
    void OnDestroy() override;
    /// Runs every waiting job, also those added while it runs; each runs outside the lock.
    void Update() override;

private:
    std::mutex _lock;
    static inline std::atomic<std::thread::id> _mainThread{};
};
