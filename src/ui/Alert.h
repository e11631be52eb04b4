#pragma once
/// A modal message box built from code: a title, a description and up to two buttons, each with its action.
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// The side an alert slides in from; it leaves to the opposite side.
enum class AlertDirection { Left = 0, Right = 1, Top = 2, Down = 3 };

/// An alert button's action; may be empty (the button only closes the alert).
using ButtonDelegate = std::function<void()>;
/// The alert's common callback: true when it opens, false after it has closed.
using CallbackDelegate = std::function<void(bool)>;

class Alert {
public:
    using ButtonPair = std::pair<std::string, ButtonDelegate>;

    static inline bool isAlertShown = false;
    CallbackDelegate theDelegate;
    ButtonDelegate backButtonDelegate;
    static inline std::vector<Alert*> alertStack;

    /// Creates and shows an alert over the scene.
    static Alert* Show(const std::string& title, const std::string& description, int backButtonCloseIndex,
                       CallbackDelegate commonCallback, std::vector<ButtonPair> buttons,
                       AlertDirection alertOpenDirection);
    /// Closes the alert, then runs newDelegate.
    void OnButtonClick(ButtonDelegate newDelegate);
    void Callback(bool flag);

    std::string title;
    std::vector<ButtonPair> buttons;
};
