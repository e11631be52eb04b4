#include "platform/ads/sim/SdkThread.h"

#include <atomic>

namespace {
std::atomic<int64_t> g_frame{0};
}

int64_t SdkThread::currentFrame() { return g_frame.load(); }
void SdkThread::SetCurrentFrame(int64_t frame) { g_frame.store(frame); }

SdkThread::SdkThread(std::string name) : _name(std::move(name)) {
    _thread = std::thread([this] { Loop(); });
}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(_m);
        _stop = true;
        _events.clear();
    }
    _wake.notify_all();
    _thread.join();
}

void SdkThread::Post(int frames, std::function<void()> fn) {
    int64_t due = currentFrame() + (frames < 1 ? 1 : frames);
    std::lock_guard lock(_m);
    if (!_stop) _events.emplace(due, std::move(fn));
}

void SdkThread::Deliver(int64_t frame) {
    std::unique_lock lock(_m);
    _openFrame = frame;
    // Most frames have no answer due: the worker sleeps on and the frame does not wait for it.
    if (!_busy && !DueLocked()) return;
    _wake.notify_all();
    _idle.wait(lock, [this] { return _stop || (!_busy && !DueLocked()); });
}

void SdkThread::Drop() {
    std::unique_lock lock(_m);
    _events.clear();
    _idle.wait(lock, [this] { return !_busy; });
}

void SdkThread::Loop() {
    std::unique_lock lock(_m);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || DueLocked(); });
        if (_stop) break;
        auto it = _events.begin();
        std::function<void()> fn = std::move(it->second);
        _events.erase(it);
        _busy = true;
        // The answer runs unlocked: it may post further requests to this worker or the other one.
        lock.unlock();
        fn();
        lock.lock();
        _busy = false;
        _idle.notify_all();
    }
    _busy = false;
    _idle.notify_all();
}
