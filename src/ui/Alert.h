#pragma once
/// A modal message box built from code: a title, a description and up to two buttons, each with its action.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "state/PlayState.h"

class AlertVar;

/// The side an alert slides in from; it leaves to the opposite side.
enum class AlertDirection { Left = 0, Right = 1, Top = 2, Down = 3 };

/// An alert button's action; may be empty (the button only closes the alert).
using ButtonDelegate = std::function<void()>;
/// The alert's common callback: true when it opens, false after it has closed.
using CallbackDelegate = std::function<void(bool)>;

class Alert {
public:
    /// Label and action of one button, in the order the buttons stand on screen.
    using ButtonPair = std::pair<std::string, ButtonDelegate>;

    /// Slide-in and slide-out durations, seconds.
    float openAnimationTime = 0.5f;
    float closeAnimationTime = 0.3f;
    /// True from the creation of an alert until the alert stack is empty again.
    static inline bool& isAlertShown = PlayState::isAlertShown;
    CallbackDelegate theDelegate;
    /// What the back key runs: the action of the button at the back-key index.
    ButtonDelegate backButtonDelegate;
    Ref<AlertVar> alertVar;
    /// The alerts shown, oldest first; the last one owns the back key.
    static inline std::vector<Alert*>& alertStack = PlayState::alertStack;

    /// Creates and shows an alert over the scene. backButtonCloseIndex is the position in buttons of the
    /// button the back key presses; commonCallback may be empty. The alert lives with its view.
    static Alert* Show(const std::string& title, const std::string& description, int backButtonCloseIndex,
                       CallbackDelegate commonCallback, std::vector<ButtonPair> buttons,
                       AlertDirection alertOpenDirection);

    /// Closes the alert, then runs newDelegate; ignored once the alert is closing.
    void OnButtonClick(ButtonDelegate newDelegate);
    /// Calls the common callback with flag, if there is one.
    void Callback(bool flag);
    bool closing() const { return _closing; }

    /// The alert on top of the stack when the back key went down in this frame (none with an empty
    /// stack). Taken once per press, so an alert that this press closes still counts for the others.
    static const Alert* TopAtBackPress();
    /// Drops an alert whose view went with its scene without closing.
    static void Forget(const Alert* a);

private:
    Alert() = default;
    friend class AlertVar;
    bool _closing = false;
};
