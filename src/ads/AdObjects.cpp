#include "ads/AdObjects.h"

#include "ads/AdMobManager.h"
#include "ads/AdsManager.h"
#include "ads/MainThreadQueue.h"
#include "ads/SecondAdsManager.h"
#include "ads/SecondAdsRewardManager.h"
#include "platform/ads/sim/AdOverlay.h"
#include "platform/ui/UIImage.h"
#include "ui/UiFactory.h"

namespace {
// Canvas units of the strip behind the banner: the banner's height on the 1080-wide reference screen, and wide
// enough to span any window.
constexpr float kBackgroundHeight = AdOverlay::kBannerHeight * 1080, kBackgroundWidth = 4000;
// Above every scene's canvas; the banner itself is drawn over it.
constexpr int kBackgroundSortingOrder = 900;
constexpr Color kBackgroundColor{0.87f, 0.83f, 0.74f, 1};
}  // namespace

namespace AdObjects {
void Create() {
    if (!MainThreadQueue::wkr) {
        GameObject* q = GameObject::Create("MainThreadQueue");
        q->DontDestroyOnLoad();
        q->AddComponent<MainThreadQueue>();
    }
    if (AdsManager::HasInstance()) return;
    GameObject* g = GameObject::Create("AdsManager");
    g->SetActive(false);  // the adapters and settings are in place when the layer wakes
    g->AddComponent<AdMobManager>();
    g->AddComponent<SecondAdsManager>();
    g->AddComponent<SecondAdsRewardManager>();
    auto* ads = g->AddComponent<AdsManager>();
    ads->_firstAdNetwork = AdsManager::AdNetwork::AdMob;
    ads->_fallbackNetwork = AdsManager::AdNetwork::SecondAds;
    ads->_bannerPosition = AdsManager::AdPosition::Bottom;
    ads->_showBannerOnLoad = true;
    GameObject* canvas = UiFactory::MakeCanvas("AdBannerCanvas", kBackgroundSortingOrder, g->transform());
    bool top = ads->_bannerPosition == AdsManager::AdPosition::Top;
    UIImage* strip =
        UiFactory::MakeImage(canvas->transform(), "AdBannerBackground", "", top ? UiFactory::Top : UiFactory::Bottom,
                             {0, top ? -kBackgroundHeight / 2 : kBackgroundHeight / 2},
                             {kBackgroundWidth, kBackgroundHeight}, kBackgroundColor);
    strip->raycastTarget = false;
    ads->_adBannerBackground = strip->gameObject();
    g->SetActive(true);
}
}  // namespace AdObjects
