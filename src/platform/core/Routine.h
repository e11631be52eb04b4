#pragma once
/// Routines: C++20 coroutines owned by a component that wait between their steps on scaled game time. What a
/// routine is lives here with the component; the runner that resumes routines is core/RoutineRunner.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

class Component;

/// The coroutine type of a routine. Write `Routine Foo() { ...; co_await WaitForSeconds(1); ... }`.
class Routine {
public:
    enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Until };
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;       // scaled game time, for Seconds
        int64_t suspendFrame = 0;  // frame count at suspension, for NextFrame
        std::function<bool()> until;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }
    Handle Release() { return std::exchange(_h, {}); }
    bool valid() const { return (bool)_h; }

private:
    void Reset() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

/// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    /// True while the routine has not ended or been stopped.
    bool running() const;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits the given seconds of scaled game time (stands still while the time scale is 0).
struct WaitForSeconds : detail::WaitBase {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const;
};
/// Waits until the next frame's routine step.
struct WaitForFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const;
};
/// Waits until the current frame has been drawn (screen capture reads it here).
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const;
};
/// Waits until the condition holds, tested once a frame.
struct WaitUntil : detail::WaitBase {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::Handle h) const;
};
