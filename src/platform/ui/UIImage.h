#pragma once
/// A UI picture: a sprite stretched over the rectangle (or a flat colour), optionally filled from the left.
#include <memory>

#include "platform/ui/Graphic.h"

class Sprite;

class UIImage : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal };

    /// A number kept within 0..1: assigning 1.3 stores 1.
    class Amount01 {
    public:
        Amount01& operator=(float v);
        operator float() const { return _v; }

    private:
        float _v = 1;
    };

    /// None draws a flat colour rectangle.
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Part shown by a Filled image, from the left edge.
    Amount01 fillAmount;
    /// Keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    /// Sizes the rectangle to the sprite's pixels (as canvas units).
    void SetNativeSize();
    void Draw(float groupAlpha) override;
};
