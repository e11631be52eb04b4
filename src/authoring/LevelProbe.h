#pragma once
/// A level's play scene booted headless and held still, to look at its objects and the free space around them.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "screen/ViewFitter.h"

class GameObject;

class LevelProbe {
public:
    /// The visible play area under the HUD, world units.
    static constexpr float kLeft = -ViewFitter::kMinHalfWidth, kRight = ViewFitter::kMinHalfWidth,
                           kBottom = -ViewFitter::kMinHalfHeight, kTop = ViewFitter::kPlayTop;

    struct PumpInfo {
        Vector2 pos;
        float rotation;  // degrees; 0 pours straight down
        int water;
        float strength = 1;  // its push, a multiple of the usual one
    };

    /// Boots the play scene of the level in a fresh data folder and runs its first frame.
    explicit LevelProbe(int level, unsigned seed = 1);
    ~LevelProbe();
    LevelProbe(const LevelProbe&) = delete;
    LevelProbe& operator=(const LevelProbe&) = delete;

    /// False when the scene did not build this level (it fell back to another one, or did not start).
    bool ok() const { return _ok; }
    /// The level's objects in file order (children of the level root).
    const std::vector<GameObject*>& objects() const { return _objects; }
    const std::vector<PumpInfo>& pumps() const { return _pumps; }
    /// Centre of each cup's opening, in file order.
    const std::vector<Vector2>& cupMouths() const { return _cupMouths; }

    /// Where a pump's water flies before it meets anything: from the outlet along the free flight of a droplet to the
    /// first collider it reaches, or to where it leaves the view (at least two points; the last is where it lands).
    /// A pump that points straight down pours straight down, at any strength.
    std::vector<Vector2> Stream(const PumpInfo& pump) const;
    /// True when a stroke may start here: inside the view and inside no collider.
    bool IsFree(Vector2 p) const;
    /// True when a straight stroke from a to b is stopped by something (a line may not pass any collider).
    bool Blocked(Vector2 a, Vector2 b) const;

private:
    bool _ok = false;
    std::string _dataDir;
    std::vector<GameObject*> _objects;
    std::vector<PumpInfo> _pumps;
    std::vector<Vector2> _cupMouths;
};
