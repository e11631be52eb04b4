#include "platform/ads/first/FirstAdsSdk.h"

#include <mutex>

#include "platform/ads/sim/AdOverlay.h"
#include "platform/ads/sim/AdSim.h"
#include "platform/ads/sim/AdSimSettings.h"
#include "platform/ads/sim/SdkThread.h"

namespace {
const char* kNet = "first";
// What one shown ad earns, as the network's own reward record.
constexpr double kRewardAmount = 1;
constexpr long long kPaidMicros = 1000;

// Held while the configuration, load counts and initialized flag are written, and released before
// any callback runs.
std::mutex g_m;
FirstAdsSdk::RequestConfiguration g_config;
FirstAdsSdk::LoadCounts g_counts;
bool g_initialized = false;

SdkThread& Worker() { return AdSim::Worker(kNet); }
void Later(std::function<void()> fn) { Worker().Post(AdSim::LatencyFrames(kNet), std::move(fn)); }
void Soon(std::function<void()> fn) { Worker().Post(1, std::move(fn)); }

// The answer to a load, decided when it is given: offline, no fill, or filled (an empty error).
std::optional<FirstAdsSdk::AdError> LoadOutcome() {
    using Code = FirstAdsSdk::AdError::Code;
    if (AdSimSettings::GetFlag(kNet, "offline")) return FirstAdsSdk::AdError{FirstAdsSdk::kNetworkError, Code::Network};
    if (!AdSim::NextFills(kNet)) return FirstAdsSdk::AdError{AdSimSettings::Get(kNet, "error"), Code::NoFill};
    return std::nullopt;
}

// Handlers are optional: an empty one is skipped.
template <class F, class... A>
void Fire(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

// Reports the opening of a full-screen ad.
void Opened(const std::shared_ptr<FirstAdsSdk::FullScreenEvents>& ad) {
    Soon([ad] {
        Fire(ad->onOpened);
        Fire(ad->onImpression);
        Fire(ad->onPaid, FirstAdsSdk::AdValue{kPaidMicros, "USD"});
    });
}
void FailedToShow(const std::shared_ptr<FirstAdsSdk::FullScreenEvents>& ad, const std::string& why) {
    Soon([ad, why] { Fire(ad->onFailedToOpen, FirstAdsSdk::AdError{why, FirstAdsSdk::AdError::Code::Internal}); });
}

// Counts a load of a full-screen ad and answers it later: a new ad from make, or the network's failure.
template <class Ad, class Make>
void LoadLater(int& count, typename Ad::LoadHandler handler, Make make) {
    {
        std::lock_guard lock(g_m);
        // Counted at the request, so loads that later fail are included.
        ++count;
    }
    Later([handler, make] {
        auto error = LoadOutcome();
        // The handler gets either an ad and no error, or a null ad and the error; make runs only
        // for a filled load.
        std::shared_ptr<Ad> ad = error ? nullptr : make();
        if (handler) handler(ad, error);
    });
}
}  // namespace

namespace FirstAdsSdk {
void SetPauseWhileFullScreen(bool) {}
void SetRequestConfiguration(const RequestConfiguration& c) {
    std::lock_guard lock(g_m);
    g_config = c;
}
const RequestConfiguration& requestConfiguration() { return g_config; }
void Initialize(std::function<void()> onComplete) {
    Later([onComplete] {
        {
            std::lock_guard lock(g_m);
            g_initialized = true;
        }
        // Called after the lock's scope ends, so the callback can call initialized() without
        // deadlocking on g_m.
        if (onComplete) onComplete();
    });
}
bool initialized() {
    std::lock_guard lock(g_m);
    return g_initialized;
}
void RunOnMainThread(std::function<void()> action) { AdSim::RunOnMain(std::move(action)); }

std::shared_ptr<BannerView> BannerView::Create(const std::string& unit, AdSize, AdPosition position) {
    std::shared_ptr<BannerView> v(new BannerView());
    v->_unit = unit;
    v->_position = position;
    return v;
}

void BannerView::Load(const AdRequest&) {
    {
        std::lock_guard lock(g_m);
        ++g_counts.banner;
    }
    // The captured shared pointer keeps the view alive until the answer comes, even if the caller
    // drops it.
    auto self = shared_from_this();
    Later([self] {
        // A view destroyed while loading reports neither success nor failure.
        if (self->_destroyed) return;
        if (auto error = LoadOutcome()) {
            Fire(self->onLoadFailed, *error);
            return;
        }
        bool top = self->_position == AdPosition::Top;
        AdSim::RunOnMain([self, top] {
            // Tested again because Destroy may run between the worker's answer and this task.
            if (!self->_destroyed) AdOverlay::ShowBanner(kNet, top);
        });
        Fire(self->onLoaded);
    });
}

void BannerView::Destroy() {
    if (_destroyed) return;
    // Set before the hide is queued, so a show task that runs after the hide finds the flag and
    // does not bring the banner back.
    _destroyed = true;
    AdSim::RunOnMain([] { AdOverlay::HideBanner(kNet); });
}

void InterstitialAd::Load(const std::string& unit, const AdRequest&, LoadHandler handler) {
    LoadLater<InterstitialAd>(g_counts.interstitial, std::move(handler), [unit] {
        auto ad = std::make_shared<InterstitialAd>();
        ad->_unit = unit;
        return ad;
    });
}

// One ad object allows one successful show; another needs a new Load.
bool InterstitialAd::CanShow() const { return !_shown && !_destroyed; }

void InterstitialAd::Show() {
    auto self = shared_from_this();
    AdSim::RunOnMain([self] {
        if (!self->CanShow()) return FailedToShow(self, "The ad has been shown already");
        // A network that loses its answers: the ad shows and closes, and nothing is reported.
        bool reports = AdSimSettings::GetFlag(kNet, "callbacks");
        float wait = (float)AdSimSettings::GetNumber(kNet, "closeDelay");
        if (!AdOverlay::ShowFullscreen(AdOverlay::Kind::Interstitial, kNet, wait, [self, reports](bool) {
                if (reports) Soon([self] { Fire(self->onClosed); });
            }))
            return FailedToShow(self, "Another ad is on screen");
        self->_shown = true;
        if (reports) Opened(self);
    });
}

// Only blocks a later show; it does not close an ad already on screen.
void InterstitialAd::Destroy() { _destroyed = true; }

void RewardedAd::Load(const std::string& unit, const AdRequest&, LoadHandler handler) {
    LoadLater<RewardedAd>(g_counts.rewarded, std::move(handler), [unit] {
        auto ad = std::make_shared<RewardedAd>();
        ad->_unit = unit;
        return ad;
    });
}

bool RewardedAd::CanShow() const { return !_shown && !_destroyed; }

void RewardedAd::Show(std::function<void(const Reward&)> onEarned) {
    auto self = shared_from_this();
    AdSim::RunOnMain([self, onEarned] {
        if (!self->CanShow()) return FailedToShow(self, "The ad has been shown already");
        // A network that loses its answers: the video plays and closes, and nothing is reported.
        bool reports = AdSimSettings::GetFlag(kNet, "callbacks");
        float length = (float)AdSimSettings::GetNumber(kNet, "video");
        if (!AdOverlay::ShowFullscreen(AdOverlay::Kind::Rewarded, kNet, length,
                                       [self, onEarned, reports](bool watched) {
                                           if (!reports) return;
                                           Soon([self, onEarned, watched] {
                                               // The reward comes before onClosed, so a close
                                               // handler can already rely on it; a video closed
                                               // early gives onClosed alone.
                                               if (watched && onEarned) onEarned(Reward{kRewardAmount, "coins"});
                                               Fire(self->onClosed);
                                           });
                                       }))
            return FailedToShow(self, "Another ad is on screen");
        self->_shown = true;
        if (reports) Opened(self);
    });
}

void RewardedAd::Destroy() { _destroyed = true; }

LoadCounts loadCounts() {
    std::lock_guard lock(g_m);
    return g_counts;
}

// Ads and banners still held by callers keep their own state; only the shared configuration,
// counts and flag are cleared.
void Reset() {
    std::lock_guard lock(g_m);
    g_config = {};
    g_counts = {};
    g_initialized = false;
}

// A new run starts with a fresh SDK.
const bool g_resetHooked = (AdSim::AddShutdownHook(Reset), true);
}  // namespace FirstAdsSdk
