#pragma once
/// Shows the background picture chosen in the shop, if any, instead of the scene's own.
#include "platform/core/Component.h"

class SpriteRenderer;

class BackGround : public Component {
public:
    /// The picture that shows the background (a world sprite behind everything, fitted to the view).
    Ref<SpriteRenderer> backGround;
    void Awake() override;
    /// Scales the background to cover the main camera's view.
    void Fit();
};
