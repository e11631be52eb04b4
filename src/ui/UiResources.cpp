#include "ui/UiResources.h"

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "screen/CanvasScalerScript.h"
#include "ui/AlertVar.h"
#include "ui/UiFactory.h"

namespace {
using UiFactory::kInk;
constexpr Color kBackdrop{0.08f, 0.12f, 0.2f, 0.55f};
// The box and its buttons, canvas units.
constexpr Vector2 kBoxSize{900, 620};
constexpr Vector2 kButtonSize{340, 128};
constexpr float kButtonSpacing = 48;
constexpr Vector2 kToastSize{820, 150};
// The toast waits this far outside the screen edge before it slides in.
constexpr float kToastStandOff = 160;
// Canvas units the toast's text moves right, past the drop drawn at the left end of its pill.
constexpr float kToastTextShift = 40;

void RootCanvas(GameObject* root, int order) {
    root->layer = 5;
    root->AddComponent<Canvas>()->sortingOrder = order;
    root->AddComponent<CanvasScalerScript>()->canvasScaler = root->AddComponent<CanvasScaler>();
}

Template AlertButton() {
    return Template("AlertButton", [](GameObject* g) {
        g->layer = 5;
        UiFactory::Place(g, UiFactory::Center, {0, 0}, kButtonSize);
        auto* img = g->AddComponent<UIImage>();
        img->sprite = Sprite::Load("btn_wide");
        g->AddComponent<Button>();
        Text* t = UiFactory::MakeText(g->transform(), "Label", "OK", 50, Color::white(), UiFactory::Center, {0, 6},
                                      kButtonSize);
        t->shadowColor = Color{0.1f, 0.25f, 0.1f, 0.6f};
    });
}

void BuildAlert(GameObject* root) {
    using namespace UiFactory;
    RootCanvas(root, UiResources::kAlertOrder);
    auto* view = root->AddComponent<AlertVar>();
    Transform* r = root->transform();

    // The backdrop takes every press, so nothing behind the alert can be touched while it stands.
    GameObject* panel = MakeObject(r, "PanelAlert");
    Fill(panel);
    auto* dim = panel->AddComponent<UIImage>();
    dim->SetColor(kBackdrop);
    dim->blocksWorldInput = true;
    view->panelAlert = panel;

    UIImage* box = MakeImage(panel->transform(), "AlertBox", "alert_box", Center, {0, 0}, kBoxSize);
    view->alertBox = box->rectTransform();
    Transform* b = box->transform();
    view->textTitle = MakeText(b, "Title", "", 64, Color::white(), Top, {0, -78}, {800, 100});
    view->textTitle->shadowColor = Color{0.09f, 0.36f, 0.52f, 0.7f};
    view->textDescription = MakeText(b, "Description", "", 46, kInk, Center, {0, 30}, {780, 230});

    GameObject* holder = MakeObject(b, "ButtonHolder");
    Place(holder, Bottom, {0, 110}, {kBoxSize.x - 60, kButtonSize.y});
    auto* row = holder->AddComponent<HorizontalLayoutGroup>();
    row->spacing = kButtonSpacing;
    row->childAlignment = TextAnchor::MiddleCenter;
    view->buttonHolder = holder;
    view->buttonTemplate = AlertButton();
    Instantiate(view->buttonTemplate, holder->transform())->name = "Button";
}

// The root's first child is the box that slides; the box's first child holds the text.
void BuildMessage(GameObject* root) {
    using namespace UiFactory;
    RootCanvas(root, UiResources::kToastOrder);
    UIImage* box = MakeImage(root->transform(), "Box", "toast", Top, {0, kToastStandOff}, kToastSize);
    box->raycastTarget = false;
    // The text keeps clear of the drop at the pill's left end, also when a long message wraps.
    Text* t = MakeText(box->transform(), "Text", "", 44, Color::white(), Center, {kToastTextShift, 0},
                       {kToastSize.x - 60 - 2 * kToastTextShift, 120});
    t->raycastTarget = false;
}
}  // namespace

namespace UiResources {
const Template& Get(const std::string& name) {
    static const Template alert("Alert", BuildAlert);
    static const Template message("Message", BuildMessage);
    static const Template none;
    if (name == "Alert") return alert;
    if (name == "Message") return message;
    Debug::LogWarning("UiResources: no template named " + name);
    return none;
}
}  // namespace UiResources
