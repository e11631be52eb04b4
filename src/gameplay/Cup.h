#pragma once
/// A cup: counts the water inside it each frame, changes its face as it fills, and reports itself full once.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ContactFilter2D.h"

class PolygonCollider2D;

class Cup : public Component {
public:
    /// Droplets a cup needs to be full.
    static constexpr int kFullCount = 30;
    /// Size of the overlap result buffer.
    static constexpr int kBufferSize = 1000;
    /// How far below the rim line a drawn line may reach into the mouth, in the cup's own units: a hook laid
    /// over the rim dips in this far; deeper the cup is closed to drawing.
    static constexpr float kOpenMouthDepth = 0.3f;

    Ref<PolygonCollider2D> PolygonInsideCup;
    ContactFilter2D LiquidFilter;

    void Awake() override;
    void Update() override;
    /// The picture in the private data folder with that name, or none when no file is there (or it is not a picture).
    static std::shared_ptr<class Sprite> LoadImage(const std::string& fileName);
    /// Droplets counted in the last frame (tests read it).
    int lastCount() const { return _lastCount; }
    /// The face shown now: 0 empty, 1 water entering, 2 full.
    int face() const;
    /// Whether a world point lies inside the cup below its open mouth band, where no line may go.
    bool DeepInside(Vector2 world) const;

private:
    std::vector<Collider2D*> res;
    int _lastCount = 0;
};
