#pragma once
/// A glow behind the chosen item of one shop list: it follows the owned item whose choose mark is hidden.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;

class ChosenFrame : public Component {
public:
    /// The list whose chosen item this frames.
    Ref<GameObject> list;
    /// How far the glow reaches past the item's picture, canvas units.
    static constexpr float kMargin = 12;

    void LateUpdate() override;
};
