#include "ads/MainThreadQueue.h"

namespace {
// The queue that takes jobs from other threads. A worker never reads the component's Ref (its liveness is the
// main thread's); it finds the queue here, under this lock, which the queue's end also takes.
std::mutex g_liveLock;
MainThreadQueue* g_live = nullptr;
}  // namespace

void MainThreadQueue::Awake() {
    wkr = this;
    _mainThread = std::this_thread::get_id();
    std::lock_guard guard(g_liveLock);
    g_live = this;
}

void MainThreadQueue::OnDestroy() {
    std::lock_guard guard(g_liveLock);
    if (g_live == this) g_live = nullptr;
}

bool MainThreadQueue::IsMainThread() {
    std::thread::id main = _mainThread.load();
    return main == std::thread::id() || std::this_thread::get_id() == main;
}

void MainThreadQueue::AddJob(std::function<void()> newJob) {
    std::lock_guard guard(_lock);
    jobs.push_back(std::move(newJob));
}

void MainThreadQueue::Post(std::function<void()> newJob) {
    {
        std::lock_guard guard(g_liveLock);
        if (g_live) {
            g_live->AddJob(std::move(newJob));
            return;
        }
    }
    // No queue: a test without the app objects runs the job at once; a worker's job after the queue has gone
    // (the run is ending) has nowhere to run and is dropped.
    if (newJob && IsMainThread()) newJob();
}

void MainThreadQueue::Update() {
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard guard(_lock);
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Run after the lock is released, so a job can add another without deadlocking.
        if (job) job();
    }
}
