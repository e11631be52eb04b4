#pragma once
/// Resizes its rectangle to what its layout group (or text) needs; re-measures when enabled again.
#include "platform/core/Component.h"

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// Measures and resizes now.
    void SetLayout();
    void OnEnable() override;
};
