/*
 * Drives components from Start through the updates to destruction, and separates ending an
 * object's life from freeing it. FileNewComponents sorts registered components into pass lists,
 * which the Run methods walk. Kill runs the stop callbacks and marks things dead at once, but
 * memory stays until FreeGraveyard, so the raw pointers in the lists hold during a pass as long as
 * FreeGraveyard is not reached from inside it. RunStarts has to come before the updates, as they
 * skip components that have not started.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

World& World::Get() {
    static World w;
    return w;
}

void World::Register(std::unique_ptr<GameObject> g) {
    if (!g->transform()->parent()) _roots.push_back(g.get());
    _objects.push_back(std::move(g));
}

void World::RemoveRoot(GameObject* g) { _roots.erase(std::remove(_roots.begin(), _roots.end(), g), _roots.end()); }

void World::FileNewComponents() {
    for (; _filed < _components.size(); ++_filed) {
        Component* c = _components[_filed];
        _unstarted.push_back(c);
        if (c->_updates) _updaters.push_back(c);
        if (c->_lateUpdates) _lateUpdaters.push_back(c);
    }
}

void World::RunStarts() {
    // Index loop: a Start may add components, which then start in this same pass.
    for (size_t i = 0;; ++i) {
        // At the end of the list, components added by the Starts so far are filed; the next test
        // ends the loop only if there were none.
        if (i >= _unstarted.size()) FileNewComponents();
        if (i >= _unstarted.size()) break;
        Component* c = _unstarted[i];
        if (c->_destroyed || c->_started || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        c->Start();
    }
    // Inactive or disabled components stay listed and are tried again in the next pass.
    std::erase_if(_unstarted, [](Component* c) { return c->_destroyed || c->_started; });
}

void World::RunUpdates() {
    FileNewComponents();
    size_t n = _updaters.size();  // components added during Update wait for their Start next frame
    for (size_t i = 0; i < n && i < _updaters.size(); ++i) {
        Component* c = _updaters[i];
        if (!c->_destroyed && c->_started && c->isActiveAndEnabled()) c->Update();
    }
}

void World::RunLateUpdates() {
    FileNewComponents();
    size_t n = _lateUpdaters.size();
    for (size_t i = 0; i < n && i < _lateUpdaters.size(); ++i) {
        Component* c = _lateUpdaters[i];
        if (!c->_destroyed && c->_started && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void World::ScheduleDestroy(GameObject* g, double at) {
    if (!g || !g->IsAlive()) return;
    // A due object is flagged at once but stays alive until FlushDestroys; one with a later time
    // is not flagged.
    if (at <= Time::time()) g->_pendingDestroy = true;
    _scheduled.push_back({Ref<GameObject>(g), at});
}

// Each child's Kill detaches it from this transform, so the count falls and the loop ends.
// OnDisable runs only for a component with _enabledCalled set, OnDestroy only for one that has
// awoken.
void World::Kill(GameObject* g) {
    // Children first, so a parent's OnDestroy still sees a consistent tree above it.
    while (g->transform()->childCount() > 0)
        Kill(g->transform()->GetChild(g->transform()->childCount() - 1)->gameObject());
    for (auto& c : g->_components) {
        if (c->_destroyed) continue;
        Component::NotifyStopped(c.get());
        if (c->_enabledCalled) {
            c->_enabledCalled = false;
            c->OnDisable();
        }
        if (c->_awoken) c->OnDestroy();
        c->_destroyed = true;
        c->MarkDead();
    }
    if (auto* p = g->transform()->parent())
        p->DetachChild(g->transform());
    else
        RemoveRoot(g);
    g->transform()->_parent = nullptr;
    g->MarkDead();
    _dirty = true;
}

void World::DestroyNow(GameObject* g) {
    if (!g || !g->IsAlive()) return;
    Kill(g);
}

// Same stop sequence as in Kill, but the component stays in its object's list until FreeGraveyard
// moves it out.
void World::DestroyNow(Component* c) {
    if (!c || c->_destroyed) return;
    Component::NotifyStopped(c);
    if (c->_enabledCalled) {
        c->_enabledCalled = false;
        c->OnDisable();
    }
    if (c->_awoken) c->OnDestroy();
    c->_destroyed = true;
    c->MarkDead();
    _dirty = true;
}

void World::FlushDestroys() {
    double now = Time::time();
    // Destroys may schedule more destroys; take the due ones first.
    std::vector<Ref<GameObject>> due;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        if (!it->first) {
            it = _scheduled.erase(it);
            continue;
        }
        // Without a delay the time equals now, so the object goes in this frame's flush; scheduled
        // at 10 with delay 2, it waits for a flush at 12 or later.
        if (it->second <= now + 1e-9) {
            due.push_back(it->first);
            it = _scheduled.erase(it);
        } else
            ++it;
    }
    // Killing a parent also kills its children, so a later entry may already be dead; its Ref is
    // asked again just before use.
    for (auto& r : due)
        if (GameObject* g = r.get()) Kill(g);
    FreeGraveyard();
}

void World::FreeGraveyard() {
    if (!_dirty) return;
    _dirty = false;
    // _filed is set to the full size below, so components not yet filed must reach the pass lists
    // first or they would never start.
    FileNewComponents();
    auto destroyed = [](Component* c) { return c->_destroyed; };
    for (auto* list : {&_components, &_unstarted, &_updaters, &_lateUpdaters}) std::erase_if(*list, destroyed);
    _filed = _components.size();
    for (auto& o : _objects) {
        if (!o->IsAlive()) continue;
        auto& cs = o->_components;
        for (auto it = cs.begin(); it != cs.end();) {
            if ((*it)->_destroyed) {
                _graveComponents.push_back(std::move(*it));
                it = cs.erase(it);
            } else
                ++it;
        }
    }
    for (auto& o : _objects)
        if (!o->IsAlive()) _graveObjects.push_back(std::move(o));
    _objects.erase(std::remove(_objects.begin(), _objects.end(), nullptr), _objects.end());
    // Free components before objects: a component's destructor may still look at its object.
    _graveComponents.clear();
    _graveObjects.clear();
}

void World::UnloadScene() {
    // Kill removes entries from _roots, so the roots to destroy are gathered before the first one
    // goes.
    std::vector<GameObject*> doomed;
    for (auto* r : _roots)
        if (!r->_dontDestroyOnLoad) doomed.push_back(r);
    for (auto* g : doomed) Kill(g);
    _scheduled.clear();
    FreeGraveyard();
}

void World::Clear() {
    auto roots = _roots;
    for (auto* g : roots) Kill(g);
    _scheduled.clear();
    FreeGraveyard();
}

void Destroy(GameObject* g, float delay) {
    if (g) World::Get().ScheduleDestroy(g, Time::time() + (delay > 0 ? delay : 0));
}
void Destroy(Component* c) { World::Get().DestroyNow(c); }
void DestroyImmediate(GameObject* g) { World::Get().DestroyNow(g); }
