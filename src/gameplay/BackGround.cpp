#include "gameplay/BackGround.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/image/Base64.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/Keys.h"

void BackGround::Awake() {
    if (!backGround) backGround = GetComponent<SpriteRenderer>();
    if (backGround && PlayerPrefs::HasKey(Keys::background)) {
        std::vector<uint8_t> bytes;
        Image img;
        if (Base64::Decode(PlayerPrefs::GetString(Keys::background), bytes) && ImageCodec::Decode(bytes, img, ImageCodec::kBackgroundMaxSide))
            backGround->sprite = Sprite::FromImage(img, {0.5f, 0.5f}, 100);
        else
            Debug::LogWarning("the chosen background could not be read; keeping the scene's own");
    }
    Fit();
}

void BackGround::Fit() {
    Camera* cam = Camera::main();
    if (!backGround || !backGround->sprite || !cam) return;
    Vector2 b = backGround->sprite->boundsSize();
    float h = 2 * cam->orthographicSize, w = h * cam->aspect();
    // Cover the whole view whatever the screen's shape.
    float s = std::max(w / b.x, h / b.y);
    Vector3 camPos = cam->transform()->position();
    transform()->SetPosition({camPos.x, camPos.y, 10});
    transform()->SetLocalScale({s, s, 1});
}
