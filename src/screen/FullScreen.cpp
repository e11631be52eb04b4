#include "screen/FullScreen.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

void FullScreen::Awake() {
    Camera* cam = Camera::main();
    auto* r = GetComponent<SpriteRenderer>();
    if (!cam || !r || !r->sprite) return;
    Vector2 b = r->sprite->boundsSize();
    if (b.x <= 0 || b.y <= 0) return;
    float h = 2 * cam->orthographicSize, w = h * cam->aspect();
    float s = w >= h ? w / b.x : h / b.y;
    transform()->SetPosition({0, 0, 0});
    Vector3 old = transform()->localScale();
    transform()->SetLocalScale({old.x * s, old.y * s, 0});
}
