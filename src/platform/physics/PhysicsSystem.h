#pragma once
/// The physics service: owns the Box2D world, steps it at the fixed rate, keeps bodies and transforms in step,
/// and hands contacts to components after each step.
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class b2World;
class b2Body;
class b2Contact;
class Collider2D;
class Rigidbody2D;

class PhysicsSystem : public EngineSystem, public b2ContactListener, public b2ContactFilter {
public:
    static PhysicsSystem& Instance();
    ~PhysicsSystem() override;

    /// Makes a fresh world with default settings and builds every enabled body and collider into it.
    void Open();
    /// Takes every body down and frees the world; components keep their settings for the next Open.
    void Close();
    bool isOpen() const { return _world != nullptr; }
    b2World* world() const { return _world; }

    /// One step of dt seconds: pending rebuilds, transform → body sync, the Box2D step, body → transform sync,
    /// then contact callbacks.
    SystemOrder order() const override { return SystemOrder::Physics; }
    void FixedStep(float dt) override;
    void OnSceneUnloaded() override;

    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    uint32_t CollisionMask(int layer) const;
    /// Box2D filter bits for a collider on this layer (16 bits wide: layers 15..31 share the top bit, and
    /// ShouldCollide settles those pairs from the full table).
    b2Filter FilterFor(int layer) const;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    /// Before Box2D recomputes a dynamic body's mass (adding or removing one fixture, or turning dynamic):
    /// if the rotational inertia would come out non-positive (tiny shapes far from the body's origin), the
    /// body is given fixed rotation instead of letting Box2D assert.
    static void GuardInertia(b2Body* body, const b2MassData* adding, const b2Fixture* removing, bool asDynamic = false);

    /// Rebuilds colliders whose shapes were changed, and colliders enabled since the last step whose settings
    /// were set after AddComponent; queries call this first so they see the latest shapes. (Other setting
    /// changes are picked up before the next step.)
    void FlushPending() {
        if (!_pending.empty() || !_fresh.empty()) ApplyPending();
    }
    /// FlushPending, then rebuilds this collider too if its settings changed (a collider querying itself).
    void Refresh(Collider2D* c);

    // Component hooks.
    void AddRigidbody(Rigidbody2D* rb);
    void RemoveRigidbody(Rigidbody2D* rb);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    /// Rebuilds the collider's fixtures before anything next reads or steps the world.
    void RequestRebuild(Collider2D* c);
    /// Brings a body's type in line with its component (at once unless the world is stepping).
    void ApplyBodyType(Rigidbody2D* rb);

    /// Box2D's listener: begin contacts are only recorded here and delivered after the step.
    void BeginContact(b2Contact* contact) override;

    /// Number of fixed steps run since the world was opened.
    int64_t stepCount() const { return _stepCount; }

private:
    template <class T>
    static void SwapRemove(std::vector<T*>& registry, T* item);
    friend class Physics2D;
    PhysicsSystem() = default;
    struct PendingContact {
        Ref<Collider2D> a, b;
        Vector2 point, normal;  // normal from a to b
        Vector2 velocityBA;     // b's velocity relative to a at the point
        bool sensor = false;
    };

    /// World pose as physics reads it. Parent-derived values are cached across one pass (siblings such as a
    /// pump's droplets share them), and every read and write goes through here so that an unmoved
    /// transform reads back bit for bit.
    struct Pose {
        float x, y, rotation;
        Vector3 lossyScale;
    };
    struct ParentCache {
        const Transform* parent = nullptr;
        Transform::Affine toWorld;
        float rotation = 0;
        Vector3 scale{1, 1, 1};
    };
    static Pose PoseOf(const Transform* t, ParentCache& cache);
    static void WritePose(Transform* t, float x, float y, float degrees, ParentCache& cache);
    static Transform::Affine FrameFor(const Collider2D* c, const Transform* bodyT, const Pose& bodyPose);

    static Rigidbody2D* FindRigidbody(const Collider2D* c);
    static bool KeyChanged(const Collider2D* c);
    void NewWorld(Vector2 gravity);
    void CreateBody(Rigidbody2D* rb);
    void DestroyBody(Rigidbody2D* rb);
    void Build(Collider2D* c);
    void TearDown(Collider2D* c);
    void ApplyPending();
    void SyncBeforeStep();
    void SyncAfterStep();
    void Deliver();

    b2World* _world = nullptr;
    std::array<uint32_t, 32> _matrix{};
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<Collider2D*> _ownBodies;  // colliders on static bodies of their own
    std::vector<Collider2D*> _pending;
    std::vector<Collider2D*> _fresh;  // enabled since the last step
    std::vector<PendingContact> _contacts, _delivering;
    int64_t _stepCount = 0;
    bool _registeredWithEngine = false;
};
