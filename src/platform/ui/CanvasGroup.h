#pragma once
/// Fades, disables or makes click-through a whole branch of the UI at once.
#include "platform/core/Component.h"

class GameObject;

class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of every graphic below this object (kept within 0..1).
    float alpha() const { return _alpha; }
    void SetAlpha(float a);
    /// False makes the controls below non-interactable.
    bool interactable = true;
    /// False lets presses go through the graphics below.
    bool blocksRaycasts = true;

    /// Whether the enabled groups on obj and its ancestors leave it interactable / able to take presses.
    static bool AllowInteraction(const GameObject* obj);
    static bool AllowRaycasts(const GameObject* obj);

private:
    float _alpha = 1;
};
