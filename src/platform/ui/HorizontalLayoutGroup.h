#pragma once
/// Lines active children up left to right with spacing; optionally stretches them to the height.
#include "platform/ui/LayoutGroup.h"

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Children take the full inner height.
    bool childControlHeight = false;

    void SetLayout() override;
    Vector2 PreferredSize() const override;
};
