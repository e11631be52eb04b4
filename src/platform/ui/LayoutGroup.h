#pragma once
/// Base of the components that place their active children: padding, alignment, and the size they would like.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

class RectTransform;

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children inside this object's rectangle.
    virtual void SetLayout() = 0;
    /// The size (canvas units) the children need, along both axes.
    virtual Vector2 PreferredSize() const = 0;

protected:
    /// Active children that have a rect transform, in order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// Places a child's rectangle with its top-left corner at (x, down from the top) and the given size.
    static void PlaceChild(RectTransform* child, float x, float yFromTop, Vector2 size);
};
