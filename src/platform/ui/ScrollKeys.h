#pragma once
/// Keyboard paging for a scroll view: arrows by a step, Page Up/Down by a page, Home and End to the ends.
#include "platform/core/Component.h"

class ScrollKeys : public Component {
public:
    void Update() override;
};
