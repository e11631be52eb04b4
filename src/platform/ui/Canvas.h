#pragma once
/// A screen-space overlay: draws the UI elements below it over the world, ordered between canvases by sortingOrder.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Canvas : public Component {
public:
    /// Higher draws later (on top) and is hit-tested first.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit (from a CanvasScaler on this object, else 1).
    float scaleFactor() const;
    /// The canvas size in canvas units: the screen divided by the scale factor.
    Vector2 size() const;

    /// Enabled canvases in the order they draw (sortingOrder, then the order they were enabled).
    static std::vector<Canvas*> ActiveInDrawOrder();
    /// Runs layout groups and size fitters of every active canvas now (they also run each frame).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    ~Canvas() override;
};
