#pragma once
/// Stretches its object's sprite over the main camera's view: the full width in landscape, the full height in portrait.
#include "platform/core/Component.h"

class FullScreen : public Component {
public:
    void Awake() override;
};
