/*
 * Decides whether a UI object may be used by walking from it up to the root; one enabled group
 * that forbids it is enough to refuse.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

// NaN is caught first, because comparisons with it are false and a clamp could let it through.
void CanvasGroup::SetAlpha(float a) { _alpha = std::isnan(a) ? 0.0f : Mathf::Clamp01(a); }

namespace {
template <class F>
bool AllGroups(const GameObject* obj, F allows) {
    // A null object meets no groups and so is allowed.
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !allows(g)) return false;
    return true;
}
}  // namespace

bool CanvasGroup::AllowInteraction(const GameObject* obj) {
    return AllGroups(obj, [](CanvasGroup* g) { return g->interactable; });
}
bool CanvasGroup::AllowRaycasts(const GameObject* obj) {
    return AllGroups(obj, [](CanvasGroup* g) { return g->blocksRaycasts; });
}
