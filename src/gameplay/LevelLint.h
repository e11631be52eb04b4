#pragma once
/// What is wrong with a level before anyone plays it: objects out of the view, objects that overlap, shapes too thin
/// to be seen or without physics, no cup, a cup no water can reach, a cup with nothing under it. The level tools and
/// the editor both ask it.
#include <string>
#include <vector>

#include "screen/ViewFitter.h"

class Collider2D;
class GameObject;
struct LevelData;

/// One problem, on the object it concerns.
struct LintFinding {
    enum class Kind { OutOfView, Overlap, TooThin, NoPhysics, NoCup, NoWater, Falls };
    Kind kind;
    /// The object's index in the level's list; -1 for the level as a whole.
    int object = -1;
    /// The other object of an overlap; -1 otherwise.
    int other = -1;
    /// The measured facts, as the level tools print them (" is 0.01 x 0.3, thinner than 0.05").
    std::string detail;
    /// The other object of an overlap in words ("wall"); empty otherwise.
    std::string otherName;

    /// The problem in plain words, for the author looking at the object.
    std::string Words() const;
    /// A note says what will happen without making the level wrong: a cup with nothing under it falls, and catching
    /// it with a line is a puzzle of its own. The level tools pass a level with notes; the editor shows them.
    bool IsNote() const { return kind == Kind::Falls; }
};

namespace LevelLint {
/// The visible play area under the HUD, world units.
constexpr float kLeft = -ViewFitter::kMinHalfWidth, kRight = ViewFitter::kMinHalfWidth,
                kBottom = -ViewFitter::kMinHalfHeight, kTop = ViewFitter::kPlayTop;
/// Touching within this depth (world units) is allowed: a cup may stand on its slab.
constexpr float kTouchTolerance = 0.02f;
/// Thinnest wall, heat plate or obstacle side, and smallest peg radius (world units) a level may have:
/// anything thinner is not a shape a player can see or water can rest on.
constexpr float kMinSide = 0.05f;

/// What the file alone shows: no cup, a shape too thin, a polygon whose outline crosses or touches itself (it would
/// be drawn but have no physics).
std::vector<LintFinding> CheckData(const LevelData& level);
/// What the built level shows: objects reaching out of the view, objects overlapping deeper than the tolerance, a cup
/// whose mouth stays above every pump's outlet once it has fallen onto what lies under it, a cup with nothing under
/// it (it falls out of the view once play starts, unless a drawn line catches it).
/// objects are the level's built objects in file order, their colliders already in the physics world.
std::vector<LintFinding> CheckBuilt(const LevelData& level, const std::vector<GameObject*>& objects);
/// Whether two built colliders overlap deeper than tolerance somewhere.
bool OverlapDeeperThan(const Collider2D& a, const Collider2D& b, float tolerance);
}  // namespace LevelLint
