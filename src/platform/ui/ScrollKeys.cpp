#include "platform/ui/ScrollKeys.h"

#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"

void ScrollKeys::Update() {
    auto* s = GetComponent<ScrollRect>();
    if (!s || !s->isActiveAndEnabled()) return;
    // Toward the end of the list is down the screen, or right along a list that scrolls only sideways.
    const bool sideways = s->horizontal && !s->vertical;
    if (Input::GetKeyDown(KeyCode::Down) || (sideways && Input::GetKeyDown(KeyCode::Right)))
        s->ScrollBy(s->scrollSensitivity);
    if (Input::GetKeyDown(KeyCode::Up) || (sideways && Input::GetKeyDown(KeyCode::Left)))
        s->ScrollBy(-s->scrollSensitivity);
    if (Input::GetKeyDown(KeyCode::PageDown)) s->ScrollBy(s->PageSize());
    if (Input::GetKeyDown(KeyCode::PageUp)) s->ScrollBy(-s->PageSize());
    // The start of a list is its top (normalized 1) or its left end (normalized 0).
    auto toEnd = [&](bool end) {
        if (sideways)
            s->SetHorizontalNormalizedPosition(end ? 1 : 0);
        else
            s->SetVerticalNormalizedPosition(end ? 0 : 1);
    };
    if (Input::GetKeyDown(KeyCode::Home)) toEnd(false);
    if (Input::GetKeyDown(KeyCode::End)) toEnd(true);
}
