#pragma once
/// The alert's view: the component at the root of a copy of the "Alert" template, holding its parts.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "ui/Alert.h"

class RectTransform;
class Text;

class AlertVar : public Component {
public:
    /// The backdrop with the box: shown when the alert opens, hidden when it has closed.
    Ref<GameObject> panelAlert;
    /// The box that slides.
    Ref<RectTransform> alertBox;
    Ref<Text> textTitle;
    Ref<Text> textDescription;
    /// Holds the button views; its first button is copied when an alert needs more.
    Ref<GameObject> buttonHolder;
    Alert* alert = nullptr;
    AlertDirection alertOpenDirection = AlertDirection::Left;
    /// The box's size, canvas units, measured when the alert is created.
    float alertWidth = 0, alertHeight = 0;
    /// Builds one more button like the holder's first (a button with a label as its first text child).
    Template buttonTemplate;

    /// Where the box starts for a side, and where it leaves to (the opposite side); it rests at (0, 0).
    static Vector2 StartPosition(AlertDirection d, float w, float h);
    static Vector2 ExitPosition(AlertDirection d, float w, float h);

    void Update() override;
    void OnDestroy() override;

private:
    friend class Alert;
    std::unique_ptr<Alert> _owned;
};
