/*
 * Puts a glow image around the chosen item of a list every frame, reading the items' marks instead
 * of the shop's record. The first item showing neither its for-sale nor its choose mark counts as
 * chosen, and without one the glow is switched off.
 */
#include "shop/ChosenFrame.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "shop/ItemButton.h"

namespace {
// A missing child counts as hidden.
bool Shown(Transform* item, int position) {
    Transform* t = item->GetChild(position);
    return t && t->gameObject()->activeSelf();
}
}  // namespace

void ChosenFrame::LateUpdate() {
    GameObject* l = list.get();
    auto* me = GetComponent<RectTransform>();
    auto* parent = me ? me->parentRect() : nullptr;
    auto* glow = GetComponent<UIImage>();
    if (!l || !parent || !glow) return;
    RectTransform* chosen = nullptr;
    for (int i = 0; i < l->transform()->childCount() && !chosen; ++i) {
        Transform* item = l->transform()->GetChild(i);
        if (!Shown(item, ItemButton::kForSaleMark) && !Shown(item, ItemButton::kChooseMark))
            chosen = item->gameObject()->GetComponent<RectTransform>();
    }
    glow->SetEnabled(chosen != nullptr);
    if (!chosen) return;
    Rect r = chosen->GetCanvasRect();
    // With both anchors on one point, sizeDelta is the glow's full size: a 200 × 100 item gives
    // 224 × 124.
    me->anchorMin = me->anchorMax = parent->pivot;
    me->pivot = {0.5f, 0.5f};
    me->sizeDelta = {r.width + 2 * kMargin, r.height + 2 * kMargin};
    me->SetAnchoredPosition(parent->CanvasToLocal({r.x + r.width / 2, r.y + r.height / 2}));
}
