#pragma once
/// Base of every behaviour attached to a GameObject, with the engine's lifecycle callbacks.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class GameObject;
class Transform;
class Collision2D;
class Collider2D;

class Component : public Object {
public:
    virtual ~Component() = default;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    bool enabled() const { return _enabled; }
    void SetEnabled(bool e);
    /// Enabled, not destroyed, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Starts a routine owned by this component; it runs at once up to its first wait. The routine runner
    /// (core/RoutineRunner) defines these three: it joins the frame with the first routine.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    /// Engine use: told whenever a component stops, destroyed or its object deactivated (the routine runner
    /// ends its routines then).
    static void SetStopListener(void (*listener)(const Component*));

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}

private:
    friend class GameObject;
    friend class World;
    static void NotifyStopped(const Component* c);
    static inline void (*s_stopListener)(const Component*) = nullptr;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _destroyed = false;
    // Whether the component's class has its own Update / LateUpdate: the frame's passes skip those that have
    // none (most of a level's objects, every droplet among them). Unknown classes count as having both.
    bool _updates = true;
    bool _lateUpdates = true;
};

/// c as a T, or null when it is none: dynamic_cast's answer, worked out once for each class of component and
/// kept, since whether a component of one class is a T never changes (a dynamic_cast on every lookup was most
/// of an idle level list's frame).
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T> || std::is_same_v<std::remove_cv_t<T>, Component>) {
        return dynamic_cast<T*>(c);
    } else {
        struct Slot {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        static thread_local Slot slots[64];
        const std::type_info* type = &typeid(*c);
        Slot& s = slots[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
        if (s.type != type) s = {type, dynamic_cast<T*>(c) != nullptr};
        return s.is ? static_cast<T*>(c) : nullptr;
    }
}

// The member templates above are defined with GameObject.
#include "platform/core/GameObject.h"
