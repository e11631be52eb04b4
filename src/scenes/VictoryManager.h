#pragma once
/// The victory screen's controller (the "Victory" scene).
#include "platform/core/Component.h"

class VictoryManager : public Component {
public:
    /// Stars of the last win, 0..3; written by the play scene before "Victory" loads.
    static inline int numStar = 0;
};
