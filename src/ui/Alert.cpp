#include "ui/Alert.h"

#include <algorithm>
#include <cctype>

#include "audio/AudioManager.h"
#include "debug/DConsole.h"
#include "platform/anim/Tween.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AlertVar.h"
#include "ui/UiFactory.h"
#include "ui/UiResources.h"

namespace {
constexpr int kMaxButtons = 2;
/// The smallest title size a long title is stepped down to, canvas units.
constexpr int kMinTitleFontSize = 40;
// Smallest glyphs a message steps down to so as to stay on one line, and so as to keep its lines inside its box.
constexpr int kMinDescriptionFontSize = 38, kMinWrappedFontSize = 30;

// A button is named after its label, letters and digits only ("Rate Now" -> "RateNowButton"), so a script
// presses it by name.
std::string ButtonName(const std::string& label) {
    std::string name;
    for (unsigned char c : label)
        if (std::isalnum(c)) name += (char)c;
    return name + "Button";
}

// The alert on top when the back key went down, taken once per frame.
uint64_t g_pressFrame = 0;
// Forget does not clear this, so use it to compare identities, not to reach into the alert.
const Alert* g_topAtPress = nullptr;
}  // namespace

Alert* Alert::Show(const std::string& title, const std::string& description, int backButtonCloseIndex,
                   CallbackDelegate commonCallback, std::vector<ButtonPair> buttons,
                   AlertDirection alertOpenDirection) {
    std::unique_ptr<Alert> owned(new Alert());
    Alert* a = owned.get();
    isAlertShown = true;
    alertStack.push_back(a);
    a->theDelegate = std::move(commonCallback);

    GameObject* root = Instantiate(UiResources::Get("Alert"));
    root->transform()->SetAsLastSibling();
    AlertVar* view = root->GetComponent<AlertVar>();
    view->_owned = std::move(owned);
    a->alertVar = view;
    view->alert = a;

    view->textTitle->text = title;
    // A long title steps its glyphs down until it sits between the band's corner drops.
    while (view->textTitle->fontSize > kMinTitleFontSize &&
           view->textTitle->PreferredSize().x > UiResources::kAlertTitleRoom)
        view->textTitle->fontSize -= 2;
    view->textDescription->text = description;
    // A message that nearly fits one line goes on one line a little smaller, rather than leave a word or two
    // ("5 Star!") alone on the next.
    UiFactory::FitOnOneLine(view->textDescription, view->textDescription->rectTransform()->rect().width,
                            kMinDescriptionFontSize);
    // A long one keeps its lines inside the box, off its frame.
    UiFactory::FitInItsBox(view->textDescription, kMinWrappedFontSize);

    Rect box = view->alertBox->rect();
    view->alertWidth = box.width;
    view->alertHeight = box.height;
    view->alertOpenDirection = alertOpenDirection;
    view->alertBox->SetAnchoredPosition(AlertVar::StartPosition(alertOpenDirection, box.width, box.height));

    if (!buttons.empty()) {
        Transform* holder = view->buttonHolder->transform();
        if (holder->childCount() == 0)
            DConsole::LogError("Button Holder should have at least a Button to use Button Delegate!");
        for (int i = 0; i < (int)buttons.size(); ++i) {
            if (i == kMaxButtons) {
                DConsole::LogWarning("Only Two buttons can be added in a Alert!");
                break;
            }
            GameObject* b = nullptr;
            if (holder->childCount() > i)
                b = holder->GetChild(i)->gameObject();
            else if (holder->childCount() > 0 && view->buttonTemplate)
                b = Instantiate(view->buttonTemplate, holder);
            if (!b) continue;
            if (auto* button = b->GetComponent<Button>()) {
                button->onClick.RemoveAllListeners();
                ButtonDelegate action = buttons[i].second;
                button->onClick.AddListener([a, action] { a->OnButtonClick(action); });
            }
            if (auto* label = b->GetComponentInChildren<Text>(true)) {
                label->text = buttons[i].first;
                if (auto* rt = b->GetComponent<RectTransform>())
                    UiFactory::FitOnOneLine(label, UiFactory::LabelRoom({rt->rect().width, rt->rect().height}),
                                            label->fontSize / 2);
            }
            b->name = ButtonName(buttons[i].first);
            if (i == backButtonCloseIndex) a->backButtonDelegate = buttons[i].second;
        }
    }

    if (a->theDelegate) a->theDelegate(true);
    AudioManager::Click();
    view->panelAlert->SetActive(true);
    // A modal alert slides in real time, also over the hint board's stopped time.
    DOAnchorPos(view->alertBox, Vector2{0, 0}, a->openAnimationTime).SetUpdate(true);
    return a;
}

void Alert::OnButtonClick(ButtonDelegate newDelegate) {
    // A second press during the slide-out would otherwise run an action twice.
    if (_closing) return;
    _closing = true;
    // An alert leaves the stack itself; the top entry and this alert are the same whenever a press can reach it.
    Forget(this);
    backButtonDelegate = nullptr;
    AudioManager::Click();
    AlertVar* view = alertVar;
    Vector2 exit = AlertVar::ExitPosition(view->alertOpenDirection, view->alertWidth, view->alertHeight);
    // A press can come while the box is still sliding in; that movement has to stop or it would
    // pull against the exit.
    DOKill(view->alertBox);
    DOAnchorPos(view->alertBox, exit, closeAnimationTime).SetUpdate(true).OnComplete([this, view, newDelegate] {
        view->panelAlert->SetActive(false);
        if (newDelegate) newDelegate();
        Callback(false);
        // Comes last because the view takes this Alert with it.
        Destroy(view->gameObject());
    });
}

void Alert::Callback(bool flag) {
    if (theDelegate) theDelegate(flag);
}

// The first call in a frame records the top, so it has to come before an alert closes. If B lies
// over A and the press closes B, later calls in that frame still return B, so A does not take the
// same press.
const Alert* Alert::TopAtBackPress() {
    if (g_pressFrame != Input::frameSerial()) {
        g_pressFrame = Input::frameSerial();
        g_topAtPress = alertStack.empty() ? nullptr : alertStack.back();
    }
    return g_topAtPress;
}

// An alert that is no longer on the stack changes nothing here, so repeated calls do no harm. The
// flag drops only with the last alert.
void Alert::Forget(const Alert* a) {
    std::erase(alertStack, a);
    if (alertStack.empty()) isAlertShown = false;
}
