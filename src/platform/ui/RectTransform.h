#pragma once
/// Position and size of a UI element relative to its parent's rectangle: anchors, pivot, offset, size.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    /// Anchor corners as fractions of the parent rectangle (0,0 bottom-left, 1,1 top-right).
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    /// The point of this rectangle that the anchored position places, as a fraction of its size.
    Vector2 pivot{0.5f, 0.5f};
    /// Size relative to the distance between the anchors, canvas units.
    Vector2 sizeDelta{100, 100};

    /// Offset of the pivot from the anchor reference point, canvas units.
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 p) { _anchoredPosition = p; }

    /// This element's rectangle in its own space: x, y is the lower-left corner relative to the pivot.
    Rect rect() const;
    /// Sets the size along an axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Stretches to fill the parent (anchors 0..1, no offsets).
    void Stretch();

    /// The rectangle on screen in pixels, origin bottom-left, with the scales of this element and its parents.
    Rect GetWorldRect() const;
    /// The rectangle in canvas units (origin the canvas's lower-left corner), scales included.
    Rect GetCanvasRect() const;
    /// Canvas-unit point → this element's local space (relative to its pivot), and back.
    Vector2 CanvasToLocal(Vector2 canvasPoint) const;
    Vector2 LocalToCanvas(Vector2 localPoint) const;
    /// Product of the local scales from the canvas down to this element.
    Vector2 canvasScale() const { return CanvasMapping().scale; }

    /// The canvas this element is drawn by (nearest ancestor with one), or none.
    Canvas* canvas() const;
    /// Screen pixels per canvas unit of that canvas (1 without one).
    float pixelsPerUnit() const;

    /// An extra scale a control applies to itself for feedback (a pressed button shrinks); 1 normally.
    void SetFeedbackScale(float s) { _feedbackScale = s; }
    float feedbackScale() const { return _feedbackScale; }

    /// The rect transform of the parent object, or none at a canvas or a root.
    RectTransform* parentRect() const;
    /// The rect transform of obj, adding one when it has none.
    static RectTransform* Of(GameObject* obj);
    /// While the canvases are drawn nothing moves: between HoldLayout(true) and HoldLayout(false) each element's
    /// rectangle, mapping and canvas are worked out once and reused (a list's thousands of graphics each walked up
    /// to the canvas again and again).
    static void HoldLayout(bool hold);

private:
    // local point p maps to origin + scale * p in canvas units
    struct Mapping {
        Vector2 origin;
        Vector2 scale{1, 1};
    };
    Mapping CanvasMapping() const;
    Mapping WorkOutMapping() const;
    bool IsRoot() const;

    Vector2 _anchoredPosition{};
    float _feedbackScale = 1;
    // what the current held pass worked out (a pass number of 0 is never held)
    mutable uint64_t _rectPass = 0, _mappingPass = 0, _canvasPass = 0;
    mutable Rect _heldRect{};
    mutable Mapping _heldMapping{};
    mutable Canvas* _heldCanvas = nullptr;
};
