/*
 * Turns a release over an active, interactable button into an onClick call, after Selectable has
 * handled the release.
 */
#include "platform/ui/Button.h"

void Button::OnPointerUp(Vector2 p, bool over) {
    Selectable::OnPointerUp(p, over);
    if (over && IsInteractable() && isActiveAndEnabled()) onClick.Invoke();
}
