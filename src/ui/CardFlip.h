#pragma once
/// Turns a card between its face and its back when its animator's "isOpen" changes: it narrows, swaps, widens.
#include <memory>

#include "platform/core/Component.h"

class GameObject;
class Sprite;
class UIImage;

class CardFlip : public Component {
public:
    Ref<UIImage> image;
    std::shared_ptr<Sprite> face, back;
    /// Shown with the face only (the reward's number).
    Ref<GameObject> faceContent;
    /// Seconds of a whole turn.
    static constexpr float kTurnSeconds = 0.3f;

    /// Starts listening to the animator on this object.
    void Awake() override;
    /// Shows one side at once, without turning.
    void ShowSide(bool open);

private:
    void Turn(bool open);
};
