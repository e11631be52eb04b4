#pragma once
/// Scrolls a content rectangle inside a clipping viewport: pointer drags with inertia, elastic or clamped edges, wheel
/// steps.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEvent.h"

class ScrollRect : public Component {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The clipping window; none uses this object's rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false, vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds-ish for an overstretched content to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Fraction of the velocity left after one second.
    float decelerationRate = 0.135f;
    /// Canvas units moved per wheel step.
    float scrollSensitivity = 60;
    /// Canvas units per second.
    Vector2 velocity{};
    /// Fires with the normalized position when the content moves.
    UIEvent<Vector2> onValueChanged;

    /// 0 shows the bottom of the content, 1 its top.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    /// 0 shows the left of the content, 1 its right.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }
    /// Moves the content by canvas units toward its end (down a vertical list, right along a horizontal one),
    /// kept within the ends unless unrestricted; stops any glide.
    void ScrollBy(float canvasUnits);
    /// The viewport's length along the scrolling axis, in canvas units: one page.
    float PageSize() const;
    /// Moves the content so that the child's rectangle sits in the middle of the viewport, within the ends.
    void ScrollToShow(RectTransform* child);
    bool dragging() const { return _dragging; }

    // Called by the UISystem; screen pixels, origin bottom-left.
    void OnBeginDrag(Vector2 p);
    void OnDrag(Vector2 p);
    void OnEndDrag();
    void OnScroll(float steps);

    RectTransform* viewRect() const;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// How far content must move (canvas units) to sit inside the viewport after moving it by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    /// Moves the content and tells the listeners when it moved.
    void SetContentAnchoredPosition(Vector2 p);
    /// Puts the content back inside its ends (unless unrestricted); true when it had to move.
    bool KeepWithinEnds();
    /// Canvas units per unit of the content's anchored position.
    Vector2 ContentParentScale() const;
    void EnsureMask();
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float v);

    bool _dragging = false;
    Vector2 _pointerStart{};  // canvas units
    Vector2 _contentStart{};  // anchored position at drag start
    Vector2 _prevPosition{};
};
