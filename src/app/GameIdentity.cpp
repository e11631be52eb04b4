#include "app/GameIdentity.h"

#include "platform/core/Application.h"
#include "platform/core/Layers.h"
#include "platform/render/WaterRenderer.h"

namespace {
struct LayerName {
    int index;
    const char* name;
};
// After the engine's own five: droplets, drawn lines, cups and the obstacles that move.
constexpr LayerName kLayers[] = {{8, "Liquid"}, {9, "Line"}, {10, "Cup"}, {11, "Obstacle"}};
}  // namespace

namespace GameIdentity {
void Apply() {
    Application::SetIdentity(kProductName, kIdentifier, kDataFolder);
    for (const LayerName& l : kLayers) LayerMask::SetLayerName(l.index, l.name);
    WaterRenderer::layer = LayerMask::NameToLayer("Liquid");
}
}  // namespace GameIdentity
