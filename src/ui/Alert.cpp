#include "ui/Alert.h"

#include <memory>

namespace {
std::vector<std::unique_ptr<Alert>> g_alerts;
}

Alert* Alert::Show(const std::string& title, const std::string&, int backButtonCloseIndex,
                   CallbackDelegate commonCallback, std::vector<ButtonPair> buttons, AlertDirection) {
    auto a = std::make_unique<Alert>();
    a->title = title;
    a->theDelegate = std::move(commonCallback);
    if (backButtonCloseIndex >= 0 && backButtonCloseIndex < (int)buttons.size())
        a->backButtonDelegate = buttons[backButtonCloseIndex].second;
    a->buttons = std::move(buttons);
    isAlertShown = true;
    alertStack.push_back(a.get());
    a->Callback(true);
    g_alerts.push_back(std::move(a));
    return alertStack.back();
}

void Alert::OnButtonClick(ButtonDelegate newDelegate) {
    if (!alertStack.empty()) alertStack.pop_back();
    isAlertShown = !alertStack.empty();
    if (newDelegate) newDelegate();
    Callback(false);
}

void Alert::Callback(bool flag) {
    if (theDelegate) theDelegate(flag);
}
