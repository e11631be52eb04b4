#pragma once
/// Lifts the scene-change cover when its scene starts, for scenes without a controller of their own.
#include "platform/core/Component.h"
#include "transition/SceneTransition.h"

class CoverLifter : public Component {
public:
    void Start() override { SceneTransition::Instance()->Out(); }
};
