/*
 * Jobs are added under a lock and taken out one at a time by the frame update.
 */
#include "ads/MainThreadQueue.h"

void MainThreadQueue::Awake() {
    wkr = this;
    // Must be the main thread, as IsMainThread compares against it.
    _mainThread = std::this_thread::get_id();
}

bool MainThreadQueue::IsMainThread() { return std::this_thread::get_id() == _mainThread; }

void MainThreadQueue::AddJob(std::function<void()> newJob) {
    std::lock_guard guard(_lock);
    jobs.push_back(std::move(newJob));
}

void MainThreadQueue::Post(std::function<void()> newJob) {
    if (MainThreadQueue* q = wkr.get())
        q->AddJob(std::move(newJob));
    else if (newJob)
        newJob();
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
