#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/World.h"

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> g(new GameObject(name));
    // Taken before the move below, which leaves g empty once the world owns the object.
    GameObject* raw = g.get();
    if (parent) {
        raw->_transform._parent = parent;
        parent->_children.push_back(&raw->_transform);
    }
    World::Get().Register(std::move(g));
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->_transform.parent() ? g->_transform.parent()->gameObject() : nullptr)
        if (!g->ActiveItself()) return false;
    return true;
}

void GameObject::SetLayerRecursively(int l) {
    layer = l;
    for (auto* c : _transform.children()) c->gameObject()->SetLayerRecursively(l);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before Awake can run, because Component::transform() and GetComponent go through this
    // pointer.
    raw->_gameObject = this;
    _components.push_back(std::move(c));
    World::Get().Register(raw);
    // On an inactive object nothing is called yet; PropagateActive makes up for it when the object
    // becomes active.
    if (activeInHierarchy()) {
        raw->_awoken = true;
        raw->Awake();
        // Awake may destroy or disable the component or deactivate the object, so everything is
        // tested again. If Awake switches the object off and on, PropagateActive has already
        // called OnEnable, and _enabledCalled prevents a second call.
        if (raw->IsAlive() && raw->_enabled && activeInHierarchy() && !raw->_enabledCalled) {
            raw->_enabledCalled = true;
            raw->OnEnable();
        }
    }
}

void GameObject::PropagateActive(bool nowActive) {
    if (nowActive) {
        // Awake for every component first, then OnEnable, object by object in hierarchy order.
        for (size_t i = 0; i < _components.size(); ++i) {
            // Indexing survives a callback that adds components and reallocates the vector. Each
            // component gets Awake, then OnEnable, before the next is handled.
            Component* c = _components[i].get();
            if (c->_destroyed || !activeInHierarchy()) continue;
            if (!c->_awoken) {
                // Set before the call, so that a nested activation from within Awake does not run
                // it again.
                c->_awoken = true;
                c->Awake();
            }
            if (c->IsAlive() && c->_enabled && !c->_enabledCalled && activeInHierarchy()) {
                c->_enabledCalled = true;
                c->OnEnable();
            }
        }
        // A copy, since callbacks may change the child list during the walk. A child switched off
        // itself stays off with its subtree.
        auto kids = _transform.children();
        for (auto* ch : kids)
            if (ch->gameObject()->_activeSelf) ch->gameObject()->PropagateActive(true);
    } else {
        for (auto& c : _components) {
            if (c->_destroyed) continue;
            Component::NotifyStopped(c.get());
            // Only a component that had OnEnable gets OnDisable, so descendants that were already
            // inactive are not notified twice.
            if (c->_enabledCalled) {
                c->_enabledCalled = false;
                c->OnDisable();
            }
        }
        auto kids = _transform.children();
        for (auto* ch : kids) ch->gameObject()->PropagateActive(false);
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool was = activeInHierarchy();
    _activeSelf = active;
    bool now = activeInHierarchy();
    // Under an inactive parent only the flag changes (was and now are both false); the callbacks
    // wait until the parent is activated.
    if (was != now) PropagateActive(now);
}

// Keeps the root list to parentless objects; the search stops an object that is already a root
// from being listed twice.
void GameObject::OnParentChanged() {
    World& w = World::Get();
    if (_transform.parent())
        w.RemoveRoot(this);
    else if (std::find(w._roots.begin(), w._roots.end(), this) == w._roots.end())
        w.AddRoot(this);
}

// Returns the number of roots when this object is not one of them.
int GameObject::RootIndex() const {
    auto& r = World::Get().roots();
    return (int)(std::find(r.begin(), r.end(), this) - r.begin());
}

void GameObject::DontDestroyOnLoad() {
    // Only root objects travel across scene loads; a child takes its root along.
    GameObject* root = this;
    while (root->_transform.parent()) root = root->_transform.parent()->gameObject();
    root->_dontDestroyOnLoad = true;
}

// Walks depth first, parents before children, skipping inactive subtrees. Pushing in reverse makes
// the first sibling pop first: roots A (children A1, A2) and B are visited as A, A1, A2, B.
GameObject* GameObject::Find(const std::string& n) {
    std::vector<GameObject*> stack(World::Get().roots().rbegin(), World::Get().roots().rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        if (g->name == n) return g;
        auto& ch = g->_transform.children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return nullptr;
}

// Same walk as Find, so matches come out in hierarchy order and inactive objects are left out.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack(World::Get().roots().rbegin(), World::Get().roots().rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        if (g->tag == t) out.push_back(g);
        auto& ch = g->_transform.children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return out;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    auto v = FindGameObjectsWithTag(t);
    return v.empty() ? nullptr : v.front();
}
