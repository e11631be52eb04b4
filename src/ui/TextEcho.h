#pragma once
/// Shows the same words as another label (a second place for a balance that the game keeps in one text).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Text;

class TextEcho : public Component {
public:
    Ref<Text> source;
    void LateUpdate() override;
};
