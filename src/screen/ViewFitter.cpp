#include "screen/ViewFitter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

float ViewFitter::SizeFor(float aspect) {
    // Taller screens see more above and below; wider ones more to the sides.
    return aspect > 0 ? std::max(kMinHalfHeight, kMinHalfWidth / aspect) : kMinHalfHeight;
}

void ViewFitter::Fit() {
    if (auto* cam = GetComponent<Camera>()) {
        float s = SizeFor(cam->aspect());
        if (cam->orthographicSize != s) {
            cam->orthographicSize = s;
            // The second camera follows the main one.
            if (Transform* c0 = transform()->GetChild(0))
                if (auto* second = c0->gameObject()->GetComponent<Camera>()) second->orthographicSize = s;
        }
    }
}
