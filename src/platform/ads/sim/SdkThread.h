#pragma once
/// The worker thread of one simulated ad SDK. It answers requests on its own thread in one of two deliveries:
/// lock-step (the default), at a frame fixed when the request is made, so a scripted run replays exactly (the main
/// loop opens each frame to every worker; the worker is woken, and the frame waits for it, only when an answer is
/// due at that frame); or free-running, at a time on the clock, while frames run, as a real SDK answers.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class SdkThread {
public:
    using Clock = std::chrono::steady_clock;

    explicit SdkThread(std::string name);
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    /// Free-running: later requests are answered on the clock, a frame (1/60 s) a frame of delay; lock-step: at
    /// frames. Answers already waiting keep their delivery.
    void SetFreeRunning(bool freeRunning);
    /// Runs fn on this worker `frames` frames from the current one (never sooner than the next). Callable from any
    /// thread; answers due at the same moment run in the order they were posted.
    void Post(int frames, std::function<void()> fn);
    /// Main loop: lets the worker run every lock-step answer due by `frame`, and returns once it has (at once when
    /// nothing is due). Free-running answers never hold a frame.
    void Deliver(int64_t frame);
    /// Forgets every answer not yet given (the run ends, the tests start over).
    void Drop();
    /// Whether the calling thread is this worker.
    bool onThisThread() const { return std::this_thread::get_id() == _thread.get_id(); }
    const std::string& name() const { return _name; }

    /// The frame the main loop opened last; requests count their delay from it.
    static int64_t currentFrame();
    static void SetCurrentFrame(int64_t frame);

private:
    void Loop();
    bool FrameDueLocked() const { return !_events.empty() && _events.begin()->first <= _openFrame; }
    bool TimeDueLocked() const { return !_timed.empty() && _timed.begin()->first <= Clock::now(); }

    std::string _name;
    std::mutex _m;
    std::condition_variable _wake, _idle;
    std::multimap<int64_t, std::function<void()>> _events;  // lock-step, by due frame; equal frames keep posting order
    std::multimap<Clock::time_point, std::function<void()>> _timed;  // free-running, by due time
    int64_t _openFrame = 0;
    bool _busy = false, _stop = false, _free = false;
    std::thread _thread;
};
