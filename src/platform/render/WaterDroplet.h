#pragma once
/// Marks an object as one droplet of liquid for the water pass (drawn when its object is on the water layer,
/// WaterRenderer::layer).
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

class WaterDroplet : public Component {
public:
    ~WaterDroplet() override;
    /// Droplets sharing a material melt into one body of its colour; none draws in a default blue.
    std::shared_ptr<Material> material;
    /// World units.
    float radius = 0.1f;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WaterRenderer;
    int _slot = -1;  // index in the water pass's list while enabled
};
