#pragma once
/// The worker thread of one simulated ad SDK: it answers requests on its own thread, at a frame fixed when the
/// request is made, so a scripted run replays exactly. The main loop opens each frame to every worker; the worker
/// is woken, and the frame waits for it, only when an answer is due at that frame.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class SdkThread {
public:
    explicit SdkThread(std::string name);
    ~SdkThread();
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    /// Runs fn on this worker at the start of the frame `frames` from the current one (never sooner than the next).
    /// Callable from any thread; answers due at the same frame run in the order they were posted.
    void Post(int frames, std::function<void()> fn);
    /// Main loop: lets the worker run everything due by `frame`, and returns once it has (at once when nothing is due).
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
    bool DueLocked() const { return !_events.empty() && _events.begin()->first <= _openFrame; }

    std::string _name;
    std::mutex _m;
    std::condition_variable _wake, _idle;
    std::multimap<int64_t, std::function<void()>> _events;  // by due frame; equal frames keep their posting order
    int64_t _openFrame = 0;
    bool _busy = false, _stop = false;
    std::thread _thread;
};
