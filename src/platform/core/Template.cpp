#include "platform/core/Template.h"

class Templates {
public:
    static GameObject* Make(const Template& t, Transform* parent, const Vector3* pos, float rot) {
        GameObject* g = GameObject::Create(t.name(), parent);
        // The tree counts as inactive while it is built, so components wake once it is complete and placed.
        g->_staging = true;
        if (pos) {
            g->transform()->SetPosition(*pos);
            g->transform()->SetRotation(rot);
        }
        t.Build(g);
        g->_staging = false;
        if (g->activeInHierarchy()) g->PropagateActive(true);
        return g;
    }
};

GameObject* Instantiate(const Template& t, Transform* parent) { return Templates::Make(t, parent, nullptr, 0); }
GameObject* Instantiate(const Template& t, Vector3 position, float rotation, Transform* parent) {
    return Templates::Make(t, parent, &position, rotation);
}
