#include "platform/ads/second/SecondAdsSdk.h"

#include <mutex>
#include <set>

#include "platform/ads/sim/AdOverlay.h"
#include "platform/ads/sim/AdSim.h"
#include "platform/ads/sim/AdSimSettings.h"
#include "platform/ads/sim/SdkThread.h"

namespace {
const char* kNet = "second";
constexpr const char* kNoConnection = "No connection";

std::mutex g_m;
// Held while a listener is told, and by Forget: once Forget returns, no answer is reaching that listener.
std::recursive_mutex g_tell;
bool g_initialized = false, g_testMode = false, g_bannerLoaded = false;
std::string g_gameId;
SecondAdsSdk::BannerPosition g_bannerPosition = SecondAdsSdk::BannerPosition::BottomCenter;
// Being a set, two loads of one unit before a show leave one ad to show.
std::set<std::string> g_loaded;     // units loaded and not yet shown
// Keyed by plain address. An object deriving from several listener classes has a different address
// for each, so Forget needs the same base pointer that was registered.
std::set<const void*> g_listeners;  // listeners that may still be told
SecondAdsSdk::LoadCounts g_counts;

SdkThread& Worker() { return AdSim::Worker(kNet); }
void Later(std::function<void()> fn) { Worker().Post(AdSim::LatencyFrames(kNet), std::move(fn)); }
void Soon(std::function<void()> fn) { Worker().Post(1, std::move(fn)); }

void Listen(const void* l) {
    std::lock_guard lock(g_m);
    if (l) g_listeners.insert(l);
}
bool Alive(const void* l) {
    std::lock_guard lock(g_m);
    return l && g_listeners.count(l) > 0;
}
// Tells a listener that is still listening.
template <class F>
void Tell(const void* l, F tell) {
    std::lock_guard lock(g_tell);
    if (Alive(l)) tell();
}
bool Initialized() {
    std::lock_guard lock(g_m);
    return g_initialized;
}
// A unit is a rewarded video when its name says so; every other unit is an interstitial.
bool IsRewardedUnit(const std::string& unit) {
    std::string lower;
    for (char c : unit) lower += (char)std::tolower((unsigned char)c);
    return lower.find("reward") != std::string::npos;
}
SecondAdsSdk::CompletionState Ending(bool watched) {
    std::string how = AdSimSettings::Get(kNet, "complete");
    if (how == "completed") return SecondAdsSdk::CompletionState::Completed;
    if (how == "skipped") return SecondAdsSdk::CompletionState::Skipped;
    if (how == "other") return SecondAdsSdk::CompletionState::Unknown;
    return watched ? SecondAdsSdk::CompletionState::Completed : SecondAdsSdk::CompletionState::Skipped;
}
}  // namespace

namespace SecondAdsSdk {
std::string Name(InitError e) {
    switch (e) {
        case InitError::Unknown:
            return "Unknown";
        case InitError::Internal:
            return "Internal";
        case InitError::InvalidArgument:
            return "InvalidArgument";
    }
    return "Unknown";
}
std::string Name(LoadError e) {
    switch (e) {
        case LoadError::Unknown:
            return "Unknown";
        case LoadError::NotInitialized:
            return "NotInitialized";
        case LoadError::Internal:
            return "Internal";
        case LoadError::InvalidArgument:
            return "InvalidArgument";
        case LoadError::NoFill:
            return "NoFill";
        case LoadError::Timeout:
            return "Timeout";
        case LoadError::NoConnection:
            return "NoConnection";
    }
    return "Unknown";
}
// This enum has no Unknown of its own; the text is returned just for a value outside the listed
// ones.
std::string Name(ShowError e) {
    switch (e) {
        case ShowError::NotInitialized:
            return "NotInitialized";
        case ShowError::NotReady:
            return "NotReady";
        case ShowError::AlreadyShowing:
            return "AlreadyShowing";
        case ShowError::NoConnection:
            return "NoConnection";
        case ShowError::Internal:
            return "Internal";
    }
    return "Unknown";
}

void Initialize(const std::string& gameId, bool testMode, InitListener* listener) {
    {
        std::lock_guard lock(g_m);
        g_gameId = gameId;
        g_testMode = testMode;
    }
    Listen(listener);
    Later([listener] {
        std::string how = AdSimSettings::Get(kNet, "init");
        if (how == "never") return;
        bool ok = how == "ok";
        {
            std::lock_guard lock(g_m);
            g_initialized = ok;
        }
        Tell(listener, [listener, ok] {
            if (ok)
                listener->OnInitComplete();
            else
                listener->OnInitFailed(InitError::Internal, "sample initialisation failure");
        });
    });
}

bool isInitialized() { return Initialized(); }
bool testMode() {
    std::lock_guard lock(g_m);
    return g_testMode;
}
std::string gameId() {
    std::lock_guard lock(g_m);
    return g_gameId;
}

void Load(const std::string& unit, LoadListener* listener) {
    {
        std::lock_guard lock(g_m);
        ++g_counts.units;
    }
    Listen(listener);
    Later([unit, listener] {
        LoadError error = LoadError::Unknown;
        std::string message;
        if (!Initialized()) {
            error = LoadError::NotInitialized;
            message = "the SDK is not initialised";
        } else if (AdSimSettings::GetFlag(kNet, "offline")) {
            error = LoadError::NoConnection;
            message = kNoConnection;
        } else if (!AdSim::NextFills(kNet)) {
            error = LoadError::NoFill;
            message = AdSimSettings::Get(kNet, "error");
        } else {
            {
                std::lock_guard lock(g_m);
                g_loaded.insert(unit);
            }
            Tell(listener, [&] { listener->OnLoaded(unit); });
            return;
        }
        Tell(listener, [&] { listener->OnLoadFailed(unit, error, message); });
    });
}

void Show(const std::string& unit, ShowListener* listener) {
    Listen(listener);
    AdSim::RunOnMain([unit, listener] {
        auto fail = [unit, listener](ShowError e, const std::string& why) {
            Soon([unit, listener, e, why] { Tell(listener, [&] { listener->OnShowFailure(unit, e, why); }); });
        };
        bool loaded;
        {
            std::lock_guard lock(g_m);
            loaded = g_loaded.count(unit) > 0;
        }
        if (!loaded) return fail(ShowError::NotReady, "no ad of " + unit + " is loaded");
        bool rewarded = IsRewardedUnit(unit);
        bool reports = AdSimSettings::GetFlag(kNet, "callbacks");
        float seconds = (float)AdSimSettings::GetNumber(kNet, rewarded ? "video" : "closeDelay");
        auto kind = rewarded ? AdOverlay::Kind::Rewarded : AdOverlay::Kind::Interstitial;
        if (!AdOverlay::ShowFullscreen(kind, kNet, seconds, [unit, listener, reports](bool watched) {
                if (!reports) return;
                CompletionState state = Ending(watched);
                Soon([unit, listener, state] { Tell(listener, [&] { listener->OnShowComplete(unit, state); }); });
            }))
            return fail(ShowError::AlreadyShowing, "another ad is on screen");
        {
            std::lock_guard lock(g_m);
            g_loaded.erase(unit);
        }
        if (reports) Soon([unit, listener] { Tell(listener, [&] { listener->OnShowStart(unit); }); });
    });
}

void Forget(const void* listener) {
    std::lock_guard tell(g_tell);
    std::lock_guard lock(g_m);
    g_listeners.erase(listener);
}

namespace Banner {
// Read at the next Show; a banner already on screen stays where it is.
void SetPosition(BannerPosition p) {
    std::lock_guard lock(g_m);
    g_bannerPosition = p;
}
BannerPosition position() {
    std::lock_guard lock(g_m);
    return g_bannerPosition;
}
// The unit name is unused, because the network has a single banner and one loaded flag.
void Load(const std::string&, const LoadOptions& options) {
    {
        std::lock_guard lock(g_m);
        ++g_counts.banner;
    }
    Later([options] {
        std::string message;
        if (AdSimSettings::GetFlag(kNet, "offline"))
            message = kNoConnection;
        else if (!AdSim::NextFills(kNet))
            message = AdSimSettings::Get(kNet, "error");
        if (message.empty()) {
            {
                std::lock_guard lock(g_m);
                g_bannerLoaded = true;
            }
            if (options.loadCallback) options.loadCallback();
        } else if (options.errorCallback) {
            options.errorCallback(message);
        }
    });
}
void Show(const std::string&, const ShowOptions& options) {
    AdSim::RunOnMain([options] {
        bool loaded;
        BannerPosition p;
        {
            std::lock_guard lock(g_m);
            loaded = g_bannerLoaded;
            p = g_bannerPosition;
        }
        // Showing without a loaded banner does nothing and calls nothing back. The flag survives a
        // show, so after Hide(false) the same banner can return without a new load.
        if (!loaded) return;
        AdOverlay::ShowBanner(kNet, p == BannerPosition::TopCenter);
        if (options.showCallback) Soon(options.showCallback);
    });
}
void Hide(bool destroy) {
    // The flag clears at once on the calling thread, although the strip itself may wait for the
    // main thread.
    if (destroy) {
        std::lock_guard lock(g_m);
        g_bannerLoaded = false;
    }
    AdSim::RunOnMain([] { AdOverlay::HideBanner(kNet); });
}
}  // namespace Banner

LoadCounts loadCounts() {
    std::lock_guard lock(g_m);
    return g_counts;
}

// A new run starts with a fresh SDK.
const bool g_resetHooked = (AdSim::AddShutdownHook([] {
                                // AdSim::Shutdown calls this after destroying its workers, so no
                                // queued answer can write to the state afterwards.
                                std::lock_guard lock(g_m);
                                g_initialized = g_testMode = g_bannerLoaded = false;
                                g_gameId.clear();
                                g_bannerPosition = BannerPosition::BottomCenter;
                                g_loaded.clear();
                                g_listeners.clear();
                                g_counts = {};
                            }),
                            true);
}  // namespace SecondAdsSdk
