/*
 * Replaces the scene's background with the stored picture if one loads, then scales and centres it
 * on the main camera. Fit comes after the swap because the scale depends on the size of the sprite
 * in use, and it runs whether or not a picture was loaded.
 */
#include "gameplay/BackGround.h"

#include <algorithm>
#include <vector>

#include "gameplay/StoredPicture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/Keys.h"

void BackGround::Awake() {
    if (!backGround) backGround = GetComponent<SpriteRenderer>();
    if (backGround)
        if (auto s = StoredPicture::Load(Keys::background, {0.5f, 0.5f},
                                         "the chosen background could not be read; keeping the scene's own",
                                         ImageCodec::kBackgroundMaxSide))
            backGround->sprite = std::move(s);
    Fit();
}

void BackGround::Fit() {
    Camera* cam = Camera::main();
    if (!backGround || !backGround->sprite || !cam) return;
    Vector2 b = backGround->sprite->boundsSize();
    // orthographicSize is half the view's height. With size 5 and aspect 0.5 the view is 5 by 10;
    // a 4 by 4 sprite needs 1.25 across and 2.5 down, so it is scaled by 2.5 and overhangs at the
    // sides.
    float h = 2 * cam->orthographicSize, w = h * cam->aspect();
    // Cover the whole view whatever the screen's shape.
    float s = std::max(w / b.x, h / b.y);
    Vector3 camPos = cam->transform()->position();
    transform()->SetPosition({camPos.x, camPos.y, 10});
    // One factor for both axes keeps the picture's proportions.
    transform()->SetLocalScale({s, s, 1});
}
