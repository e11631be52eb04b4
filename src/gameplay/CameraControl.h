#pragma once
/// Fits the second camera (child 0) and the backdrop (child 1) to the camera on this object.
#include "platform/core/Component.h"

class CameraControl : public Component {
public:
    void Start() override;
};
