#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void ContentSizeFitter::OnEnable() { SetLayout(); }

void ContentSizeFitter::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    Vector2 want;
    if (auto* g = GetComponent<LayoutGroup>())
        want = g->PreferredSize();
    else if (auto* t = GetComponent<Text>())
        want = t->PreferredSize();
    else
        return;
    // Min size: layouts here have no minimum apart from their padding, so both modes take the preferred size.
    if (horizontalFit != FitMode::Unconstrained) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    if (verticalFit != FitMode::Unconstrained) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
}
