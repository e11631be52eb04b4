/*
 * Places children side by side at their own widths and measures the row they make. SetLayout takes
 * the row's width from PreferredSize without the padding, so measuring and placing agree on the
 * gaps.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

Vector2 HorizontalLayoutGroup::PreferredSize() const {
    auto kids = LayoutChildren();
    float w = 0, h = 0;
    for (auto* k : kids) {
        Rect r = k->rect();
        w += r.width;
        h = std::max(h, r.height);
    }
    // Gaps lie only between children: three with spacing 10 add 20. The check also keeps the
    // unsigned size() - 1 from wrapping when there are none.
    if (!kids.empty()) w += spacing * (kids.size() - 1);
    return {w + padding.horizontal(), h + padding.vertical()};
}

void HorizontalLayoutGroup::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    float innerH = r.height - padding.vertical();
    float total = PreferredSize().x - padding.horizontal();
    float x = padding.left + (r.width - padding.horizontal() - total) * AnchorX(childAlignment);
    for (auto* k : LayoutChildren()) {
        Rect kr = k->rect();
        Vector2 size{kr.width, childControlHeight ? innerH : kr.height};
        // With childControlHeight the size equals innerH, so the alignment term is zero.
        float y = padding.top + (innerH - size.y) * (1 - AnchorY(childAlignment));
        PlaceChild(k, x, y, size);
        x += size.x + spacing;
    }
}
