#pragma once
/// Owns every live GameObject; runs the component lifecycle and applies destroys at the end of the frame.
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"

class World {
public:
    static World& Get();

    const std::vector<GameObject*>& roots() const { return _roots; }
    /// Every component ever added and not yet freed, in the order they were added.
    const std::vector<Component*>& components() const { return _components; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// End of frame: applies due deferred destroys, then frees what was destroyed.
    void FlushDestroys();
    /// Destroys every root object not marked to survive scene loads.
    void UnloadScene();
    /// Destroys everything (app end, test teardown).
    void Clear();

    /// Destroys g at the first end of a frame whose scaled time (seconds, Time::time) has reached atTime.
    void ScheduleDestroy(GameObject* g, double atTime);
    void DestroyNow(GameObject* g);
    void DestroyNow(Component* c);

private:
    friend class GameObject;
    void Register(std::unique_ptr<GameObject> g);
    void Register(Component* c) { _components.push_back(c); }
    void RemoveRoot(GameObject* g);
    void AddRoot(GameObject* g) { _roots.push_back(g); }
    void Kill(GameObject* g);
    void FreeGraveyard();
    /// Files the components added since the last call into the pass lists below, in the order they were added.
    void FileNewComponents();

    // The frame's passes walk these instead of every component: the ones not started yet, and the ones whose
    // class has an Update or a LateUpdate; each keeps the order of _components.
    std::vector<Component*> _unstarted, _updaters, _lateUpdaters;
    size_t _filed = 0;  // _components before this index are in the lists above

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _components;
    std::vector<std::pair<Ref<GameObject>, double>> _scheduled;
    std::vector<std::unique_ptr<GameObject>> _graveObjects;
    std::vector<std::unique_ptr<Component>> _graveComponents;
    bool _dirty = false;
};

/// Destroys the object at the end of this frame, or after delay seconds of scaled time.
void Destroy(GameObject* g, float delay = 0);
/// Removes a single component: it reads as none at once; its memory goes at the end of the frame.
void Destroy(Component* c);
/// Destroys at once: it reads as none before the next component runs.
void DestroyImmediate(GameObject* g);

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (auto* c : World::Get().components())
        if (auto* t = ComponentAs<T>(c))
            if (c->IsAlive() && (includeInactive || c->gameObject()->activeInHierarchy())) return t;
    return nullptr;
}
