/*
 * Polls the keyboard on each update and turns key presses into calls on the ScrollRect of the same
 * object, holding no state itself.
 */
#include "platform/ui/ScrollKeys.h"

#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"

void ScrollKeys::Update() {
    auto* s = GetComponent<ScrollRect>();
    if (!s || !s->isActiveAndEnabled()) return;
    // Toward the end of the list is down the screen.
    if (Input::GetKeyDown(KeyCode::Down)) s->ScrollBy(s->scrollSensitivity);
    if (Input::GetKeyDown(KeyCode::Up)) s->ScrollBy(-s->scrollSensitivity);
    // PageSize is 0 without a viewport rectangle, and ScrollBy ignores 0.
    if (Input::GetKeyDown(KeyCode::PageDown)) s->ScrollBy(s->PageSize());
    if (Input::GetKeyDown(KeyCode::PageUp)) s->ScrollBy(-s->PageSize());
    if (Input::GetKeyDown(KeyCode::Home)) s->SetVerticalNormalizedPosition(1);
    if (Input::GetKeyDown(KeyCode::End)) s->SetVerticalNormalizedPosition(0);
}
