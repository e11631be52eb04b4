#pragma once
/// A named colour shared by everything drawn with it (the water's colour is set through its material).
#include <string>

#include "platform/core/Math.h"

struct Material {
    std::string name;
    Color color = Color::white();
};
