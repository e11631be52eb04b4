#pragma once
/// The game's face of 2D physics: start and stop it, layer collision rules, ray casts and point queries (world units).
#include <limits>

#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;
class Collider2D;
class PhysicsSystem;

/// Whether one query reports trigger colliders: as Physics2D::queriesHitTriggers says, always, or never.
enum class QueryTriggerInteraction { UseGlobal, Collide, Ignore };

class Physics2D {
public:
    /// Ray casts and point overlaps that ask UseGlobal report trigger colliders only while this is set.
    static inline bool queriesHitTriggers = false;

    /// Starts physics (a fresh world, default settings) and plugs its step into the frame; safe to call again.
    static void Init();
    /// Stops physics and frees the world; bodies are rebuilt by the next Init.
    static void Shutdown();
    static bool initialized();

    /// Gravity in units per second squared; (0, -9.81) after Init.
    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    /// Stops (or restores) collisions between two layers, both ways.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Mask of the layers a collider on this layer collides with.
    static int GetLayerCollisionMask(int layer);

    /// The closest collider hit along the ray within distance (at most 100,000 units), on the layers in layerMask;
    /// an empty hit when none.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(), int layerMask = ~0,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A collider on layerMask containing the world point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = ~0,
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// The underlying Box2D world, null while stopped (benchmarks and diagnostics).
    static b2World* NativeWorld();
    /// The engine system that steps the world.
    static PhysicsSystem& System();

private:
    class RayQuery;
    class PointQuery;
};
