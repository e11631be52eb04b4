#pragma once
/// When a window's frames begin: on a fixed schedule of the target rate, a frame that ran late starting at
/// once and the schedule going on from it, so a frame over its budget is never followed by a frame of sleep.
/// The first frame begins as soon as it is asked for: the boot has kept the player waiting long enough.

class FramePacer {
public:
    /// step: seconds between frame starts (1/60 for 60 a second).
    explicit FramePacer(double step) : _step(step) {}
    /// Called when a frame's work is done at `now` (seconds on any steady clock), and once before the first frame:
    /// when the next frame begins.
    /// A time not after `now` means at once.
    double NextStart(double now) {
        if (_start < 0) return _start = now;
        _start += _step;
        // Late: begin now and keep the schedule from here rather than hurry through frames to catch up.
        if (_start < now) _start = now;
        return _start;
    }
    void SetStep(double step) { _step = step; }

private:
    double _step;
    double _start = -1;  // when the frame under way began on the schedule; -1 before the first
};
