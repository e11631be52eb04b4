#pragma once
/// A pressable control: fires onClick when a press is released over it.
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

class Button : public Selectable {
public:
    UIEvent<> onClick;
    /// Fired when a press is released over the button while it is not interactable, so it can say why.
    UIEvent<> onRefusedClick;

    void OnPointerUp(Vector2 p, bool over) override;
};
