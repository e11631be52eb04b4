#pragma once
/// Draws a sprite through its object's world transform (position, rotation, lossy scale) around the sprite's pivot.
#include <memory>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    bool flipX = false, flipY = false;
    /// When set, its colour multiplies this renderer's colour.
    std::shared_ptr<Material> sharedMaterial;

    /// The world-space box around the drawn sprite (size in world units); empty at the object's position without a
    /// sprite.
    Bounds bounds() const;
    /// The four corners in world units: bottom-left, bottom-right, top-right, top-left of the sprite.
    bool WorldCorners(Vector2 out[4]) const;

    void Draw(const Camera& camera) override;
};
