#include "ui/AlertVar.h"

#include "platform/input/Input.h"

Vector2 AlertVar::StartPosition(AlertDirection d, float w, float h) {
    switch (d) {
        case AlertDirection::Left:
            return {-w, 0};
        case AlertDirection::Right:
            return {w, 0};
        case AlertDirection::Top:
            return {0, h};
        case AlertDirection::Down:
            return {0, -h};
    }
    return {-w, 0};
}

Vector2 AlertVar::ExitPosition(AlertDirection d, float w, float h) { return StartPosition(d, w, h) * -1.0f; }

void AlertVar::Update() {
    if (!alert || !Input::GetKeyDown(KeyCode::Escape)) return;
    // Only the alert that was on top when the key went down answers it.
    if (Alert::TopAtBackPress() == alert) alert->OnButtonClick(alert->backButtonDelegate);
}

void AlertVar::OnDestroy() {
    // A view that goes with its scene takes its alert off the stack, so later scenes see no alert shown.
    if (alert) Alert::Forget(alert);
}
