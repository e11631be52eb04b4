#pragma once
/// Keeps fast bodies from passing through thin shapes at a cost that follows the fast bodies: the world's
/// time-of-impact pass (which walks every contact once per impact) runs only in steps where a continuous body
/// moves fast, and a discrete body about to step past a solid shape is slowed to arrive at it.
class b2World;

class SweepGuard {
public:
    /// A body moving less than this per step (units, linear and at its far end from turning) cannot pass
    /// through the thinnest shape a level has (0.1 units) between two steps.
    static constexpr float kSlowStep = 0.02f;
    /// A discrete body whose step is longer than this part of its radius is checked along its path.
    static constexpr float kCheckedRadiusPart = 0.5f;

    /// Before a step of dt seconds: switches the world's time-of-impact pass on or off and slows discrete
    /// bodies that would step past a solid shape. A body is discrete when its user data is a Rigidbody2D in that
    /// mode (a copy of a world whose bodies carry the same user data is guarded alike).
    static void BeforeStep(b2World& world, float dt);
};
