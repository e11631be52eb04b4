#pragma once
/// A named object in a scene: tag, layer, active flag, a Transform, and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class GameObject : public Object {
public:
    /// Creates an object in the current scene (or under parent); it is active.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    /// Sets the layer of this object and every descendant.
    void SetLayerRecursively(int layer);

    Transform* transform() { return &_transform; }
    const Transform* transform() const { return &_transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        // &T::Update names Component's own when neither T nor a base between declares one.
        if constexpr (requires { &T::Update; })
            raw->_updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        if constexpr (requires { &T::LateUpdate; })
            raw->_lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroyed)
                if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first in hierarchy order, this object first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(this, includeInactive, out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto v = GetComponentsInChildren<T>(includeInactive);
        return v.empty() ? nullptr : v.front();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// Keeps this root object (and its children) alive across scene loads.
    void DontDestroyOnLoad();
    bool dontDestroyOnLoad() const { return _dontDestroyOnLoad; }
    bool isDestroying() const { return _pendingDestroy; }

    /// Active objects by name or tag, depth-first from the roots in order (inactive ones are never found); null
    /// or empty when none.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);

private:
    friend class Transform;
    friend class World;
    friend class Component;
    GameObject(std::string n);
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    int RootIndex() const;
    /// Runs Awake/OnEnable or OnDisable for the subtree after an activity change.
    void PropagateActive(bool nowActive);
    // Below an object found active only each child's own flags remain to be asked, not its whole line of parents.
    template <class T>
    static void CollectInChildren(const GameObject* g, bool inc, std::vector<T*>& out, bool parentActive = false) {
        if (!inc && !(parentActive ? g->ActiveItself() : g->activeInHierarchy())) return;
        for (auto& c : g->_components)
            if (!c->_destroyed)
                if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        for (auto* ch : g->_transform.children()) CollectInChildren<T>(ch->gameObject(), inc, out, true);
    }
    bool ActiveItself() const { return _activeSelf && !_staging && IsAlive(); }

    Transform _transform{this};
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _staging = false;  // being built by Instantiate: counts as inactive until placed
    bool _dontDestroyOnLoad = false;
    bool _pendingDestroy = false;
    double _destroyAt = -1;
    friend class Templates;
};

inline Transform* Component::transform() const { return _gameObject->transform(); }
template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool inc) const {
    return _gameObject->GetComponentInChildren<T>(inc);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return _gameObject->GetComponentsInChildren<T>(inc);
}

#include "platform/core/World.h"
