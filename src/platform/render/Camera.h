#pragma once
/// An orthographic view of the world: its object's position is the view centre, orthographicSize half its height.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// Half the view height in world units.
    float orthographicSize = 9.6f;
    /// Colour the frame is cleared to (by the main camera).
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// Cameras draw in increasing depth.
    float depth = 0;
    /// Bits of the layers this camera draws.
    int cullingMask = -1;

    /// Screen width / height.
    float aspect() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// The view rectangle in world units.
    Rect viewRect() const;
    /// Screen pixels (origin bottom-left) to world; z is 0.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// World to screen pixels (origin bottom-left); z is 0.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Affine of world → screen pixels (as Transform::Affine: x' = a x + c y + tx).
    void WorldToScreen(float& scale, float& tx, float& ty) const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    /// The first enabled camera tagged "MainCamera", else the first enabled camera; none when there is none.
    static Camera* main();
    /// Enabled cameras by increasing depth (creation order among equals).
    static const std::vector<Camera*>& Sorted();

private:
    static std::vector<Camera*>& all();
};
