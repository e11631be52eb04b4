/*
 * Copies this camera's orthographic size to the camera on child 0 and scales child 1 to match,
 * skipping whichever is absent.
 */
#include "gameplay/CameraControl.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void CameraControl::Start() {
    auto* cam = GetComponent<Camera>();
    if (!cam) return;
    float s = cam->orthographicSize;
    if (Transform* c0 = transform()->GetChild(0))
        if (auto* second = c0->gameObject()->GetComponent<Camera>()) second->orthographicSize = s;
    // The view is twice the orthographic size high, so a size of 5 gives a scale of 10.
    if (Transform* c1 = transform()->GetChild(1)) c1->SetLocalScale({2 * s, 2 * s, 2 * s});
}
