#pragma once
/// The kinds of object a level file holds, one descriptor each: its name in the file, the fields it reads
/// besides position and rotation, and how it is built in the play scene.
#include <span>
#include <string>

#include "platform/core/Math.h"

class GameObject;
struct LevelObject;

enum class LevelObjectKind { Cup, Pump, Wall, Polygon, Peg, Heat, Obstacle };

/// The fields of a level object a kind uses, besides pos and rotation.
enum LevelField : unsigned {
    kSizeField = 1,      // size: width and height
    kRadiusField = 2,    // radius
    kWaterField = 4,     // AmountOfWater
    kScaleField = 8,     // scale
    kPointsField = 16,   // points (the outline, in world units)
    kStrengthField = 32  // strength (a pump's push, a multiple of the usual one)
};

struct LevelObjectKindInfo {
    LevelObjectKind kind;
    const char* name;  // "cup", as in level files
    unsigned fields;   // LevelField bits
    /// The size a new one gets in the editor (world units): a wall's, heat plate's or obstacle's width and height, a
    /// polygon's outline box; zero for kinds whose size is a radius or a scale (their defaults are the object's own).
    Vector2 newSize;
    /// Adds what the kind needs to g, already placed at the object's position and rotation.
    void (*build)(GameObject* g, const LevelObject& o);
};

namespace LevelObjectKinds {
/// Every kind, in the enum's order.
std::span<const LevelObjectKindInfo> All();
const LevelObjectKindInfo& Of(LevelObjectKind kind);
/// The kind of a name in a level file; null for an unknown one.
const LevelObjectKindInfo* Find(const std::string& name);
}  // namespace LevelObjectKinds
