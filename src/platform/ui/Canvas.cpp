/*
 * Keeps a list of the enabled canvases and derives the draw order and the layout pass from it. The
 * enable and disable callbacks maintain the list, and destruction removes the canvas again so that
 * no dangling pointer stays behind. Scale and size are worked out on each call from the current
 * screen and the scaler, so they follow a resize.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
std::vector<Canvas*> g_enabled;  // in the order they were enabled
}

void Canvas::Awake() { RectTransform::Of(gameObject()); }
void Canvas::OnEnable() { g_enabled.push_back(this); }
// Does nothing when the canvas is not listed, which lets OnDestroy and the destructor call it
// again.
void Canvas::OnDisable() { g_enabled.erase(std::remove(g_enabled.begin(), g_enabled.end(), this), g_enabled.end()); }
void Canvas::OnDestroy() { OnDisable(); }
Canvas::~Canvas() { OnDisable(); }

float Canvas::scaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->ScaleFor((float)Screen::width(), (float)Screen::height());
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    // A 1080 x 1920 screen at scale 2 is 540 x 960 canvas units.
    return {Screen::width() / s, Screen::height() / s};
}

// Returns a copy, so enabling or disabling a canvas while walking the result does not upset the
// loop.
std::vector<Canvas*> Canvas::ActiveInDrawOrder() {
    std::vector<Canvas*> out;
    for (auto* c : g_enabled)
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    // Parents first: a fitter sizes its object before that object's group places the children.
    for (auto* c : ActiveInDrawOrder()) {
        for (auto* f : c->GetComponentsInChildren<ContentSizeFitter>())
            if (f->enabled()) f->SetLayout();
        for (auto* g : c->GetComponentsInChildren<LayoutGroup>())
            if (g->enabled()) g->SetLayout();
    }
}
