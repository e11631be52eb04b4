#pragma once
/// Easing curves by name for tweens.
#include <string>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutElastic
};

namespace Eases {
/// The ease a tween gets unless told otherwise.
constexpr Ease kDefault = Ease::OutQuad;
/// Eased progress for t in [0, 1].
float Evaluate(Ease e, float t);
/// Ease by its name ("OutBounce"); the default ease for an unknown name.
Ease FromName(const std::string& name);
}  // namespace Eases
