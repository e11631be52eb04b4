#include <gtest/gtest.h>

#include <cmath>

#include "platform/ads/sim/AdOverlay.h"
#include "platform/ads/sim/AdSimSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestHost.h"

namespace {
// The banner's height in screen pixels, as the ad layer draws it across the frame.
float BannerTop() { return std::round(AdOverlay::kBannerHeight * 1080); }
bool Within(Transform* t, Transform* ancestor) {
    for (; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}
}  // namespace

// Once the banner is up, no control of a scene lies under it: a press there is the banner's. The level list ends
// above it, so its last row scrolls fully into view.
TEST(BannerBandTest, NoSceneKeepsAControlUnderTheBanner) {
    const struct {
        const char* scene;
        const char* canvas;  // the canvas of the scene's own controls
    } scenes[] = {{"Menu", "Canvas"},
                  {"ChooseLevel", "Canvas"},
                  {"MainGame", "HUD"},
                  {"Victory", "Canvas"},
                  {"Choose", "Canvas"}};
    for (auto [scene, canvasName] : scenes) {
        SCOPED_TRACE(scene);
        TestHost host({.startScene = scene, .prefs = {{"LevelOpen", "101"}, {"curLevel", "100"}}});
        std::string error;
        ASSERT_TRUE(AdSimSettings::Apply("fill=1", error)) << error;  // headless runs get no ads unless asked
        ASSERT_TRUE(host.StepUntil([] { return AdOverlay::bannerShown(); }, 600)) << "the banner never came";
        ASSERT_FALSE(AdOverlay::bannerTop());
        Canvas::ForceUpdateCanvases();
        GameObject* list = host.Find("Scroll View");
        if (list) {
            EXPECT_GE(list->GetComponent<RectTransform>()->GetWorldRect().y, BannerTop() - 0.5f);
        }
        GameObject* canvas = host.Find(canvasName);
        ASSERT_NE(canvas, nullptr);
        for (Button* b : canvas->GetComponentsInChildren<Button>()) {
            Rect r = b->GetComponent<RectTransform>()->GetWorldRect();
            // The list's buttons are clipped by the list, which is checked above.
            if (list && Within(b->transform(), list->transform())) continue;
            EXPECT_GE(r.y, BannerTop() - 0.5f) << b->gameObject()->name << " lies under the banner";
        }
        AdSimSettings::Reset(true);
    }
}
