#pragma once
/// Runs the UI: lays canvases out, routes presses, drags and wheel steps to controls, and draws canvases over the
/// world.
#include "platform/core/Engine.h"
#include "platform/core/Math.h"

class GameObject;
class RectTransform;

class UISystem : public EngineSystem {
public:
    /// Registers the system with the engine (once).
    static void Init();
    static void Shutdown();
    static bool initialized();

    /// The object of the topmost graphic that takes presses at a screen point (pixels, origin bottom-left), or none.
    static GameObject* HitTest(Vector2 screenPoint);
    /// The centre of an element in screen pixels with the origin at the TOP-left; the same as a script's output
    /// pixel only while no letterbox bars surround the frame.
    static Vector2 ScreenPointOf(RectTransform* rect);
    /// Pixels a press must travel before it becomes a scroll drag.
    static constexpr float kDragThreshold = 10;

    SystemOrder order() const override { return SystemOrder::UI; }
    void PollInput() override;
    void Render() override;
    void OnSceneUnloaded() override;
};
