#pragma once
/// The play scene's object templates: droplets, lines, hint lines, effects, and the objects a level file names.
#include <memory>

#include "gameplay/LevelFormat.h"
#include "platform/core/Template.h"

struct Material;
class SpriteRenderer;

namespace Prefabs {
/// Radius of a water droplet's body in its own frame, world units (a pump's droplets are kPumpScale of it in the
/// world).
constexpr float kDropletRadius = 0.09f;
/// A pump's scale. Its droplets are its children, so they are this much smaller in the world than kDropletRadius.
constexpr float kPumpScale = 0.7f;
/// Density of a droplet's body, mass per square world unit.
constexpr float kDropletDensity = 1;
/// Radius a droplet is drawn with: a little larger than its body, so the water reads as one liquid.
constexpr float kDropletLook = 0.13f;
/// Drawing order of the play scene, back to front.
enum Order {
    BackgroundOrder = -100,
    WallOrder = 0,
    WaterOrder = 8,
    CupOrder = 10,
    FaceOrder = 11,
    PumpOrder = 12,
    LineOrder = 20,
    HintOrder = 30,
    EffectOrder = 40,
    PencilOrder = 100
};

/// The material every droplet is drawn with; its colour is the water colour.
const std::shared_ptr<Material>& WaterMaterial();
Template Droplet();
Template Line();
Template HintLine();
Template Smoke();
Template FullWaterEffect();
Template StarBurst();
Template Confetti();
/// A world sprite of packaged art under parent at a local position and uniform scale.
SpriteRenderer* MakeSprite(const std::string& name, const char* art, Transform* parent, Vector3 at, float scale,
                           int order);
/// Adds one level object under parent, placed in world units; returns it.
GameObject* BuildLevelObject(const LevelObject& o, Transform* parent);
}  // namespace Prefabs
