#pragma once
/// Base of anything a canvas draws (images, texts): a colour, and whether it takes presses.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color c) { _color = c; }
    /// Presses over this graphic hit it (and the control it belongs to).
    bool raycastTarget = true;
    /// A full-screen panel that also keeps presses from the world although it is no control.
    bool blocksWorldInput = false;

    RectTransform* rectTransform() const;
    /// A colour multiplier controls apply for their states (pressed, disabled), separate from color().
    Color tint() const { return _tint; }
    void SetTint(Color c) { _tint = c; }

    /// Draws the graphic with its colour times the tint, alpha multiplied by groupAlpha.
    virtual void Draw(float groupAlpha) = 0;
    /// Whether a screen point (pixels, origin bottom-left) lies on this graphic.
    virtual bool Raycast(Vector2 screenPoint) const;

    void Awake() override;

protected:
    /// color() * tint with the alpha multiplied by groupAlpha.
    Color FinalColor(float groupAlpha) const;

private:
    Color _color = Color::white();
    Color _tint = Color::white();
};
