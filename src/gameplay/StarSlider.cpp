/*
 * Turns drawn length into a falling bar level and takes a star away when that level passes a
 * threshold.
 */
#include "gameplay/StarSlider.h"

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIImage.h"

UIImage* StarSlider::bar() const { return GetComponent<UIImage>(); }

float StarSlider::fill() const {
    UIImage* img = bar();
    return img ? (float)img->fillAmount : 1.0f;
}

void StarSlider::Drawed(float length) {
    lengthDrawed += length;
    float full = 3 * threeStarLength;
    float r = (full - lengthDrawed) / full;
    // The old level must be read before the bar is overwritten below, since a star goes on the
    // call that crosses its threshold.
    float before = fill();
    // Thresholds with the holder whose star goes; 0.66 and 0.33 are compared in double precision.
    struct Step {
        double threshold;
        int holder;
    };
    const Step steps[] = {{0.66, 2}, {0.33, 1}, {0.0, 0}};
    // With threeStarLength 5 the full length is 15, so a first segment of 6 gives 0.6 and drops
    // holder 2. One long segment can cross several thresholds.
    for (const Step& s : steps) {
        if ((double)before > s.threshold && (double)r <= s.threshold) {
            if (Transform* holder = transform()->GetChild(s.holder))
                if (Transform* star = holder->GetChild(0))
                    if (auto* img = star->gameObject()->GetComponent<UIImage>()) DOFade(img, 0.0f, 0.3f);
            --starNum;
        }
    }
    if (UIImage* img = bar()) img->fillAmount = r;
}
