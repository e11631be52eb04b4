/*
 * Chooses the children that take part in a layout and places one by its top-left corner,
 * translating that into anchors and pivot.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    // Objects being destroyed are skipped so they no longer take up a slot.
    for (auto* t : transform()->children())
        if (t->gameObject()->activeSelf() && !t->gameObject()->isDestroying())
            if (auto* rt = t->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float yFromTop, Vector2 size) {
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
    // With a centred pivot, a 100 x 40 child at x 10 and 20 down gets the position (60, -40).
    child->SetAnchoredPosition({x + child->pivot.x * size.x, -yFromTop - (1 - child->pivot.y) * size.y});
}
