#include "platform/ui/UISystem.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace {
UISystem g_uiSystem;
bool g_registered = false;

// One graphic as a canvas draws it: the alpha of the groups above, whether presses may hit it, its clip.
struct Item {
    Graphic* graphic;
    float alpha;
    bool raycasts;
    bool clipped;
    Rect clip;
};

// Rectangles that do not overlap give zero width or height, never a negative one: spans 0..10 and
// 20..30 give x 20, width 0.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Hierarchy order: a parent before its children, earlier siblings before later ones.
void Collect(GameObject* go, Item ctx, bool isRoot, std::vector<Item>& out) {
    // The context is passed by value, so changes made here reach this object and its descendants
    // but not its siblings.
    if (!go->activeSelf() || go->isDestroying()) return;
    if (!isRoot && go->GetComponent<Canvas>()) return;  // a nested canvas draws itself in its own order
    for (auto* g : go->GetComponents<CanvasGroup>())
        if (g->enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Once a group stops blocking
            // raycasts, no group below it can turn them back on.
            ctx.alpha *= g->alpha();
            ctx.raycasts = ctx.raycasts && g->blocksRaycasts;
        }
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled())
        if (auto* rt = go->GetComponent<RectTransform>()) {
            Rect r = rt->GetWorldRect();
            // A nested mask can only narrow the clip. This runs before the graphics are added, so
            // a mask also clips those on its own object.
            ctx.clip = ctx.clipped ? Intersect(ctx.clip, r) : r;
            ctx.clipped = true;
        }
    for (auto* g : go->GetComponents<Graphic>())
        if (g->enabled()) out.push_back({g, ctx.alpha, ctx.raycasts && g->raycastTarget, ctx.clipped, ctx.clip});
    for (auto* t : go->transform()->children()) Collect(t->gameObject(), ctx, false, out);
}

std::vector<Item> ItemsOf(Canvas* c) {
    std::vector<Item> out;
    Collect(c->gameObject(), {nullptr, 1, true, false, {}}, true, out);
    return out;
}

Graphic* HitGraphic(Vector2 p) {
    auto canvases = Canvas::ActiveInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        auto items = ItemsOf(*it);
        // The last item drawn is on top, so the search runs backwards and the first hit wins.
        for (auto i = items.rbegin(); i != items.rend(); ++i) {
            if (!i->raycasts) continue;
            if (i->clipped && !i->clip.Contains(p)) continue;
            if (i->graphic->Raycast(p)) return i->graphic;
        }
    }
    return nullptr;
}

// The nearest component of type T on obj or an ancestor, not looking past the canvas.
template <class T>
T* Nearest(GameObject* obj) {
    for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        for (auto* c : t->gameObject()->GetComponents<T>())
            if (c->enabled()) return c;
        // The test comes after the component search, so components on the canvas object itself
        // still count.
        if (t->gameObject()->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// The press being handled, from down to up.
struct Press {
    bool active = false;
    Vector2 downAt{};
    Ref<Selectable> control;
    Ref<ScrollRect> scroll;
    Ref<Button> refused;  // a button that is not interactable, pressed: it may say why on release
    bool dragging = false;
} g_press;

// Repeats the full hit test, so a control covered by another graphic does not count as under the
// pointer.
bool Over(Selectable* s, Vector2 p) {
    Graphic* g = HitGraphic(p);
    return g && Nearest<Selectable>(g->gameObject()) == s;
}

void HandleDown(Vector2 p) {
    g_press = {};
    g_press.active = true;
    g_press.downAt = p;
    Graphic* hit = HitGraphic(p);
    if (!hit) return;
    GameObject* obj = hit->gameObject();
    Selectable* control = Nearest<Selectable>(obj);
    if (control && !control->IsInteractable() && control->isActiveAndEnabled())
        if (auto* b = dynamic_cast<Button*>(control); b && b->onRefusedClick.listenerCount() > 0) {
            g_press.refused = b;
            Input::CaptureByUI();
        }
    if (control && (!control->IsInteractable() || !control->isActiveAndEnabled())) control = nullptr;
    ScrollRect* scroll = Nearest<ScrollRect>(obj);
    if (control && control->ownsDrag()) scroll = nullptr;
    if (control || scroll || hit->blocksWorldInput) Input::CaptureByUI();
    g_press.control = control;
    g_press.scroll = scroll;
    if (control) control->OnPointerDown(p);
}

void HandleHeld(Vector2 p) {
    if (!g_press.dragging && g_press.scroll && Vector2::Distance(p, g_press.downAt) > UISystem::kDragThreshold) {
        if (auto* c = g_press.control.get()) c->OnPointerCancel();
        g_press.control = nullptr;
        g_press.refused = nullptr;
        g_press.dragging = true;
        g_press.scroll->OnBeginDrag(g_press.downAt);
    }
    if (g_press.dragging) {
        if (auto* s = g_press.scroll.get()) s->OnDrag(p);
    } else if (auto* c = g_press.control.get()) {
        c->OnPointerDrag(p, Over(c, p));
    }
}

void HandleUp(Vector2 p) {
    Press done = g_press;
    g_press = {};
    if (done.dragging) {
        if (auto* s = done.scroll.get()) s->OnEndDrag();
    } else if (auto* c = done.control.get()) {
        c->OnPointerUp(p, Over(c, p));
    } else if (Button* b = done.refused.get(); b && Over(b, p) && !b->IsInteractable()) {
        b->onRefusedClick.Invoke();
    }
}
}  // namespace

void UISystem::Init() {
    if (g_registered) return;
    g_registered = true;
    Engine::AddSystem(&g_uiSystem);
}

void UISystem::Shutdown() {
    if (!g_registered) return;
    g_registered = false;
    Engine::RemoveSystem(&g_uiSystem);
    g_press = {};
    Font::ClearDefault();
}

bool UISystem::initialized() { return g_registered; }

GameObject* UISystem::HitTest(Vector2 p) {
    Canvas::ForceUpdateCanvases();
    Graphic* g = HitGraphic(p);
    return g ? g->gameObject() : nullptr;
}

Vector2 UISystem::ScreenPointOf(RectTransform* rt) {
    if (!rt) {
        Debug::LogWarning("UISystem::ScreenPointOf: no rect transform; using the screen centre");
        return {Screen::width() * 0.5f, Screen::height() * 0.5f};
    }
    Canvas::ForceUpdateCanvases();
    Rect r = rt->GetWorldRect();
    // Layout rectangles count y from the bottom, while callers of this function expect it from the
    // top.
    return Screen::FlipY({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

void UISystem::PollInput() {
    Canvas::ForceUpdateCanvases();
    Vector2 p = Input::mousePosition();
    if (Input::rawDown()) HandleDown(p);
    // The release frame also runs the held step, so movement that crosses the threshold in that
    // frame ends as a drag, not a click.
    if (g_press.active && (Input::rawHeld() || Input::rawUp())) HandleHeld(p);
    if (g_press.active && Input::rawUp()) HandleUp(p);
    if (float steps = Input::mouseScrollDelta(); steps != 0)
        if (Graphic* g = HitGraphic(p))
            if (auto* s = Nearest<ScrollRect>(g->gameObject())) s->OnScroll(steps);
}

void UISystem::Render() {
    Canvas::ForceUpdateCanvases();
    // Stays on for the whole drawing loop and must be paired with the call at the end; an early
    // return between them would leave it on.
    RectTransform::HoldLayout(true);
    for (auto* c : Canvas::ActiveInDrawOrder()) {
        bool clipOn = false;
        Rect current{};
        for (auto& i : ItemsOf(c)) {
            if (i.clipped) {
                if (i.clip.width <= 0 || i.clip.height <= 0) continue;  // scrolled out of its viewport
                // The clip is set again only when it differs from the one in force; current has
                // meaning only while clipOn is true.
                if (!clipOn || !(current.x == i.clip.x && current.y == i.clip.y && current.width == i.clip.width &&
                                 current.height == i.clip.height)) {
                    Graphics::SetClip(i.clip);
                    current = i.clip;
                    clipOn = true;
                }
            } else if (clipOn) {
                Graphics::ClearClip();
                clipOn = false;
            }
            i.graphic->Draw(i.alpha);
        }
        // Keeps this canvas's last clip from cutting the next canvas.
        if (clipOn) Graphics::ClearClip();
    }
    RectTransform::HoldLayout(false);
}

// Drops the press without telling its control; a finger still down does nothing until the next
// press begins.
void UISystem::OnSceneUnloaded() { g_press = {}; }
