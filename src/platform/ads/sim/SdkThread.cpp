#include "platform/ads/sim/SdkThread.h"

#include <atomic>

namespace {
std::atomic<int64_t> g_sdkFrame{0};
// A frame of delay in free-running delivery.
constexpr std::chrono::microseconds kFrame{16667};
}  // namespace

int64_t SdkThread::currentFrame() { return g_sdkFrame.load(); }
void SdkThread::SetCurrentFrame(int64_t frame) { g_sdkFrame.store(frame); }

SdkThread::SdkThread(std::string name) : _name(std::move(name)) {
    _thread = std::thread([this] { Loop(); });
}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(_m);
        _stop = true;
        _events.clear();
        _timed.clear();
    }
    _wake.notify_all();
    _thread.join();
}

void SdkThread::SetFreeRunning(bool freeRunning) {
    std::lock_guard lock(_m);
    _free = freeRunning;
}

void SdkThread::Post(int frames, std::function<void()> fn) {
    int delay = frames < 1 ? 1 : frames;
    std::lock_guard lock(_m);
    if (_stop) return;
    if (_free) {
        _timed.emplace(Clock::now() + delay * kFrame, std::move(fn));
        // The worker may be asleep until a later answer: it looks again.
        _wake.notify_all();
    } else {
        _events.emplace(currentFrame() + delay, std::move(fn));
    }
}

void SdkThread::Deliver(int64_t frame) {
    std::unique_lock lock(_m);
    _openFrame = frame;
    // Most frames have no answer due: the worker sleeps on and the frame does not wait for it.
    if (!FrameDueLocked()) return;
    _wake.notify_all();
    _idle.wait(lock, [this] { return _stop || (!_busy && !FrameDueLocked()); });
}

void SdkThread::Drop() {
    std::unique_lock lock(_m);
    _events.clear();
    _timed.clear();
    _idle.wait(lock, [this] { return !_busy; });
}

void SdkThread::Loop() {
    std::unique_lock lock(_m);
    for (;;) {
        if (_stop) break;
        std::function<void()> fn;
        if (FrameDueLocked()) {
            auto it = _events.begin();
            fn = std::move(it->second);
            _events.erase(it);
        } else if (TimeDueLocked()) {
            auto it = _timed.begin();
            fn = std::move(it->second);
            _timed.erase(it);
        } else {
            if (_timed.empty()) {
                _wake.wait(lock);
            } else {
                Clock::time_point until = _timed.begin()->first;  // a copy: the answer may be dropped meanwhile
                _wake.wait_until(lock, until);
            }
            continue;
        }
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
