#pragma once
/// Level files: one JSON file per level, read as the templates the play scene builds.
#include <string>
#include <vector>

#include "gameplay/LevelObjectKind.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

/// One object of a level, as written in its file.
struct LevelObject {
    LevelObjectKind kind = LevelObjectKind::Wall;  // "type" in the file
    Vector2 pos{};
    float rotation = 0;           // degrees, counter-clockwise
    Vector2 size{1, 0.3f};        // wall, heat, obstacle: width and height in world units
    float radius = 0.25f;         // peg
    int amountOfWater = 60;       // pump
    float strength = 1;           // pump: its push on each droplet, a multiple of the usual one
    float scale = 1;              // cup
    std::vector<Vector2> points;  // polygon, in world units

    bool operator==(const LevelObject&) const = default;
};

struct LevelData {
    int number = 0;
    std::string name;
    std::string mechanic;
    float threeStarLength = 5;
    bool noStraightSolution = false;  // no single straight stroke may win it (the shortcut check holds it to that)
    std::vector<LevelObject> objects;

    bool operator==(const LevelData&) const = default;
};

namespace LevelFormat {
/// Most points a polygon outline may have: far more than any level draws, and few enough that
/// splitting it into convex pieces stays instant.
inline constexpr size_t kMaxPolygonPoints = 256;
/// Most objects a level may hold: many times the busiest level, few enough that a hostile file cannot stall a build.
inline constexpr size_t kMaxObjects = 400;
/// The weakest and strongest push a pump may have, as a multiple of the usual one: a quarter barely lets the water
/// out, eight throws a jet well past the view's width.
inline constexpr float kMinStrength = 0.25f, kMaxStrength = 8.0f;
/// Parses a level file; false with a reason for anything malformed.
/// A pump's strength that is not a number is logged and read as 1; one outside kMinStrength..kMaxStrength is
/// logged and clamped into it, so the level still plays.
bool Parse(const std::string& json, LevelData& out, std::string& error);
std::string Write(const LevelData& level);
/// "levels/level" + n + ".json" in the asset package.
std::string AssetName(int level);
/// Reads level n from the package.
bool Load(int level, LevelData& out, std::string& error);
/// The template that builds a level's objects under its root (with its LevelInfo).
Template MakeTemplate(const LevelData& level);
}  // namespace LevelFormat
