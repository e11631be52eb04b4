#pragma once
/// Keyboard paging for a scroll view: Up and Down by one wheel step, Page Up/Down by a page, Home and End to the
/// top and the bottom.
#include "platform/core/Component.h"

class ScrollKeys : public Component {
public:
    void Update() override;
};
