/*
 * Centres the object at the world origin and scales its sprite to the main camera's view. Awake
 * keeps the scale from before fitting and Fit multiplies that kept value, so repeated fits do not
 * compound. LateUpdate refits only when the view differs from the last one fitted.
 */
#include "screen/FullScreen.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

void FullScreen::Awake() {
    _scale = transform()->localScale();
    Fit();
}

void FullScreen::LateUpdate() {
    Camera* cam = Camera::main();
    if (!cam) return;
    float h = 2 * cam->orthographicSize, w = h * cam->aspect();
    if (w != _viewW || h != _viewH) Fit();
}

void FullScreen::Fit() {
    Camera* cam = Camera::main();
    auto* r = GetComponent<SpriteRenderer>();
    if (!cam || !r || !r->sprite) return;
    Vector2 b = r->sprite->boundsSize();
    if (b.x <= 0 || b.y <= 0) return;
    float h = 2 * cam->orthographicSize, w = h * cam->aspect();
    _viewW = w;
    _viewH = h;
    // The longer side of the view sets one factor for both axes: a 20 × 10 view and a 10 × 10
    // sprite give 2.
    float s = w >= h ? w / b.x : h / b.y;
    transform()->SetPosition({0, 0, 0});
    transform()->SetLocalScale({_scale.x * s, _scale.y * s, 0});
}
