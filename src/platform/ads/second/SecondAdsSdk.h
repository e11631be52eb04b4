#pragma once
/// The second ad network's SDK, simulated in-process: initialisation with a listener, one banner, and
/// interstitial and rewarded units loaded and shown by name. Answers come on the SDK's own thread after the
/// configured latency; shown ads are drawn over the game. Behaviour comes from AdSimSettings (keys "second.*").
#include <functional>
#include <string>

namespace SecondAdsSdk {
enum class BannerPosition { TopCenter, BottomCenter };
enum class InitError { Unknown, Internal, InvalidArgument };
enum class LoadError { Unknown, NotInitialized, Internal, InvalidArgument, NoFill, Timeout, NoConnection };
enum class ShowError { NotInitialized, NotReady, AlreadyShowing, NoConnection, Internal };
/// How a shown ad ended: only Completed (1) means it was watched to the end.
enum class CompletionState { Skipped = 0, Completed = 1, Unknown = 2 };

std::string Name(InitError e);
std::string Name(LoadError e);
std::string Name(ShowError e);

/// The network's default placement names.
inline constexpr const char* kDefaultBanner = "banner_default";
inline constexpr const char* kDefaultInterstitial = "interstitial_default";
inline constexpr const char* kDefaultRewarded = "rewarded_default";

/// Hears how Initialize ended, on the SDK's thread.
class InitListener {
public:
    virtual ~InitListener() = default;
    virtual void OnInitComplete() = 0;
    virtual void OnInitFailed(InitError error, const std::string& message) = 0;
};
/// Hears how each Load of a unit ended, on the SDK's thread.
class LoadListener {
public:
    virtual ~LoadListener() = default;
    virtual void OnLoaded(const std::string& unit) = 0;
    virtual void OnLoadFailed(const std::string& unit, LoadError error, const std::string& message) = 0;
};
/// Hears what a shown unit does, on the SDK's thread: it starts, then completes or fails (the simulation never
/// reports a click).
class ShowListener {
public:
    virtual ~ShowListener() = default;
    virtual void OnShowFailure(const std::string& unit, ShowError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& unit) = 0;
    virtual void OnShowClick(const std::string& unit) = 0;
    virtual void OnShowComplete(const std::string& unit, CompletionState state) = 0;
};

/// Starts the SDK; the listener hears on the SDK's thread whether it is ready.
void Initialize(const std::string& gameId, bool testMode, InitListener* listener);
bool isInitialized();
bool testMode();
std::string gameId();
/// Loads a unit; the listener hears loaded or failed on the SDK's thread.
void Load(const std::string& unit, LoadListener* listener);
/// Shows a loaded unit; the listener hears start, then complete or failure, on the SDK's thread.
void Show(const std::string& unit, ShowListener* listener);
/// Drops every answer still due to a listener that goes away.
void Forget(const void* listener);

namespace Banner {
/// What a banner load reports: loaded, or the error's message.
struct LoadOptions {
    std::function<void()> loadCallback;
    std::function<void(const std::string& message)> errorCallback;
};
/// What a shown banner reports: a click, being hidden, being shown (the simulation reports only the showing).
struct ShowOptions {
    std::function<void()> clickCallback, hideCallback, showCallback;
};
void SetPosition(BannerPosition position);
BannerPosition position();
void Load(const std::string& unit, const LoadOptions& options);
void Show(const std::string& unit, const ShowOptions& options);
/// Hides the banner; destroy also forgets the loaded one.
void Hide(bool destroy);
}  // namespace Banner

/// Test hook: loads started this run (banner, other units).
struct LoadCounts {
    int banner = 0, units = 0;
};
LoadCounts loadCounts();
}  // namespace SecondAdsSdk
