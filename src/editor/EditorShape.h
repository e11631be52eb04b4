#pragma once
/// How the editor places, moves, turns and sizes a level object, for any kind: what it may do follows the fields its
/// kind carries (a size, a radius, a scale, an outline), so a new kind is edited without editor code of its own.
#include "gameplay/LevelFormat.h"
#include "platform/core/Math.h"

class GameObject;

/// An object's box in its own frame: centre and half sizes (world units) around its origin, turned by angle degrees.
struct ShapeFrame {
    Vector2 origin;
    float angle = 0;
    Vector2 centre;  // in the frame, from the origin
    Vector2 half;

    /// A point of the frame (from the origin, unturned) in the world.
    Vector2 ToWorld(Vector2 local) const;
    /// A world point in the frame.
    Vector2 ToLocal(Vector2 world) const;
    /// Whether a world point lies in the box grown by margin on every side.
    bool Contains(Vector2 world, float margin) const;
};

namespace EditorShape {
/// The step a switched-on grid puts positions on, world units; sizes go by kSizeStep, turns by kTurnStep degrees.
constexpr float kGrid = 0.25f, kSizeStep = 0.05f, kTurnStep = 15;
/// The smallest side, radius or scale the handles make (the parser refuses zero sizes).
constexpr float kSmallest = 0.05f;

/// A new object of a kind with its centre at a point.
LevelObject Sample(const LevelObjectKindInfo& kind, Vector2 at);
/// The point the author moves: its position, or for an outline the middle of its points.
Vector2 Anchor(const LevelObject& o);
/// The object with its anchor at a point (an outline moves all its points).
LevelObject MovedTo(const LevelObject& o, Vector2 anchor);
/// The object turned by degrees from how it stands (an outline turns its points about its anchor).
LevelObject Turned(const LevelObject& o, float degrees, bool snap);
/// Whether the kind has a size the handle changes.
bool Sizes(const LevelObject& o);
/// The object sized by factors along its own axes (a radius or a scale by their mean).
LevelObject Resized(const LevelObject& o, Vector2 factor, bool snap);
/// A point on the grid when snap is on.
Vector2 Snapped(Vector2 p, bool snap);
/// The box of a built object in the frame it stands in: for each collider and picture under it.
ShapeFrame FrameOf(const GameObject* built);
}  // namespace EditorShape
