#pragma once
/// Stacks active children top to bottom with spacing; optionally stretches them to the width.
#include "platform/ui/LayoutGroup.h"

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Children take the full inner width.
    bool childControlWidth = false;

    void SetLayout() override;
    Vector2 PreferredSize() const override;
};
