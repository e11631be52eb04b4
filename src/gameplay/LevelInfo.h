#pragma once
/// The level's own numbers: the ink meter's three-star length.
#include "platform/core/Component.h"

class LevelInfo : public Component {
public:
    /// World units; the ink meter holds three times this.
    float ThreeStarLength = 5;
};
