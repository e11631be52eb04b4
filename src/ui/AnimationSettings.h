#pragma once
/// How a popup slides: the sides it comes from and goes to, durations and the opening delay.

/// A side of the screen.
enum class AnimType { Left = 0, Right = 1, Top = 2, Down = 3 };

struct AnimationSettings {
    /// Slide in and out; false shows and hides the popup in place.
    bool enable = true;
    /// True slides the whole popup with its backdrop; false only its container, if it has one.
    bool animateBackground = false;
    AnimType openAnimation = AnimType::Left;
    /// Seconds.
    float openDuration = 0.2f;
    /// Seconds the popup waits, shown, before it slides in.
    float openDelay = 0;
    AnimType closeAnimation = AnimType::Right;
    /// Seconds.
    float closeDuration = 0.2f;
};
