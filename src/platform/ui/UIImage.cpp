/*
 * Draws a sprite or flat colour as one quad in the element's world rectangle, first fitting the
 * rectangle to the sprite's proportions, then cutting it to the fill amount, so the fill is a
 * fraction of the fitted picture.
 */
#include "platform/ui/UIImage.h"

#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

UIImage::Amount01& UIImage::Amount01::operator=(float v) {
    // Clamping relies on comparisons, which are all false for NaN, so it is caught first.
    if (std::isnan(v)) {
        Debug::LogWarning("UIImage: fillAmount is not a number; using 0");
        v = 0;
    }
    _v = Mathf::Clamp01(v);
    return *this;
}

void UIImage::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite->rect().width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite->rect().height);
}

void UIImage::Draw(float groupAlpha) {
    auto* rt = rectTransform();
    if (!rt) return;
    Color c = FinalColor(groupAlpha);
    if (c.a <= 0) return;
    Rect r = rt->GetWorldRect();
    const Texture* tex = sprite ? sprite->texture().get() : nullptr;
    Rect uv = sprite ? sprite->rect() : Rect{};
    if (sprite && preserveAspect && uv.width > 0 && uv.height > 0 && r.width > 0 && r.height > 0) {
        float want = uv.width / uv.height;
        // A 50×50 sprite in a 200×100 rectangle wants ratio 1 against 2, so the width becomes 100
        // and x moves in by 50.
        if (r.width / r.height > want) {
            float w = r.height * want;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            float h = r.width / want;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    if (type == Type::Filled) {
        float f = fillAmount;
        if (f <= 0) return;
        // Rectangle and sprite area shrink together, which crops the picture instead of squeezing
        // it.
        r.width *= f;
        uv.width *= f;
    }
    Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Graphics::DrawQuad(tex, uv, corners, c);
}
