#pragma once
/// Keyboard paging for a scroll view: Up and Down (Left and Right along a list that scrolls only sideways) by one
/// wheel step, Page Up/Down by a page, Home and End to the start and the end of the list along its axis.
#include "platform/core/Component.h"

class ScrollKeys : public Component {
public:
    void Update() override;
};
