/*
 * Measures the children's stacked size, then places them downwards from a start offset set by the
 * alignment.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

Vector2 VerticalLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    float w = 0, h = 0;
    for (auto* k : kids) {
        Rect r = k->rect();
        w = std::max(w, r.width);
        h += r.height;
    }
    // The size is unsigned, so subtracting one from an empty list would wrap to a huge number.
    if (!kids.empty()) h += spacing * (kids.size() - 1);
    return {w + padding.horizontal(), h + padding.vertical()};
}

void VerticalLayoutGroup::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    float innerW = r.width - padding.horizontal();
    float total = PreferredSize().y - padding.vertical();
    // Offset from the top edge: height 500, no padding and total 300 leave 200, so middle
    // alignment starts at 100.
    float y = padding.top + (r.height - padding.vertical() - total) * (1 - AnchorY(childAlignment));
    for (auto* k : LayoutChildren()) {
        Rect kr = k->rect();
        Vector2 size{childControlWidth ? innerW : kr.width, kr.height};
        float x = padding.left + (innerW - size.x) * AnchorX(childAlignment);
        PlaceChild(k, x, y, size);
        y += size.y + spacing;
    }
}
