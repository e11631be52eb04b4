#include "gameplay/Cup.h"

#include <algorithm>

#include "gameplay/DynamicObstacle.h"
#include "gameplay/GameManager.h"
#include "gameplay/StoredPicture.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/Keys.h"

namespace {
void SetFaceSprite(Transform* face, std::shared_ptr<Sprite> s) {
    // A picture that did not load leaves the face it would have replaced.
    if (!face || !s) return;
    if (auto* r = face->gameObject()->GetComponent<SpriteRenderer>()) r->sprite = std::move(s);
}
}  // namespace

void Cup::Awake() {
    // Comes before the early return because Update hands this buffer to the overlap query for
    // every cup, with or without a stored look.
    res.assign(kBufferSize, nullptr);
    if (!PlayerPrefs::HasKey(Keys::glass)) return;
    // A stored cup look that is no picture leaves the template's look; the faces still follow the shop.
    if (auto s = StoredPicture::Load(Keys::glass, {0.5f, 0.5f},
                                     "the chosen cup picture could not be read; keeping the default cup"))
        if (auto* r = GetComponent<SpriteRenderer>()) r->sprite = std::move(s);
    // The child index is the state, not the order of these lines: 0 is empty, 1 has some water, 2
    // is full.
    SetFaceSprite(transform()->GetChild(2), LoadImage("Happy.png"));
    SetFaceSprite(transform()->GetChild(0), LoadImage("Sad.png"));
    SetFaceSprite(transform()->GetChild(1), LoadImage("Surprize.png"));
}

std::shared_ptr<Sprite> Cup::LoadImage(const std::string& fileName) {
    std::string path = Application::persistentDataPath() + "/" + fileName;
    // A missing file is normal and passes silently; only one that cannot be read or decoded is
    // logged.
    if (!FileIO::Exists(path)) return nullptr;
    std::vector<uint8_t> bytes;
    Image img;
    if (!FileIO::ReadAllBytes(path, bytes) || !ImageCodec::Decode(bytes, img)) {
        Debug::LogWarning(fileName + " is not a picture; keeping the cup's own face");
        return nullptr;
    }
    return Sprite::FromImage(img, {0.5f, 0.5f}, 100);
}

// Gives the first active child, or -1 when none of the three is active.
int Cup::face() const {
    for (int i = 0; i < 3; ++i)
        if (auto* f = transform()->GetChild(i); f && f->gameObject()->activeSelf()) return i;
    return -1;
}

void Cup::Update() {
    // Runs before the check for the polygon, so a cup without one still follows the play state.
    DynamicObstacle::FollowPlay(GetComponent<Rigidbody2D>());
    if (!PolygonInsideCup) return;
    int c = PolygonInsideCup->OverlapCollider(LiquidFilter, res.data(), kBufferSize);
    _lastCount = c;
    // Water that has left again does not bring face 0 back; the cup keeps the face it reached.
    if (c == 0) return;
    GameObject* f0 = transform()->GetChild(0) ? transform()->GetChild(0)->gameObject() : nullptr;
    GameObject* f1 = transform()->GetChild(1) ? transform()->GetChild(1)->gameObject() : nullptr;
    GameObject* f2 = transform()->GetChild(2) ? transform()->GetChild(2)->gameObject() : nullptr;
    if (!f0 || !f1 || !f2) return;
    // Not an either-or with the full check below: if enough liquid is counted at once, the cup
    // goes from face 0 to face 2 in the same frame.
    if (f0->activeSelf()) {
        f0->SetActive(false);
        f1->SetActive(true);
    }
    // Face 1 is hidden once full, so a cup reports itself exactly once.
    if (c >= kFullCount && f1->activeSelf()) {
        f1->SetActive(false);
        f2->SetActive(true);
        // The manager is looked up only in the frame in which the cup fills, so the search by tag
        // is not repeated.
        if (GameObject* gm = GameObject::FindWithTag("GameController"))
            if (auto* m = gm->GetComponent<GameManager>())
                m->DayNuoc({transform()->position().x, transform()->position().y});
    }
}

// Tells whether a point lies in the cup and clearly below its mouth. The highest corner of the
// first path and the point are compared in the polygon's own space, so the depth is measured along
// the cup's own axis even when it is tilted.
bool Cup::DeepInside(Vector2 world) const {
    PolygonCollider2D* inside = PolygonInsideCup.get();
    if (!inside || inside->pathCount() == 0 || !inside->OverlapPoint(world)) return false;
    float top = -1e9f;
    for (Vector2 v : inside->GetPath(0)) top = std::max(top, v.y);
    return inside->transform()->InverseTransformPoint(world).y < top - kOpenMouthDepth;
}
