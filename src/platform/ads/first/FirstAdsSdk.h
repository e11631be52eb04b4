#pragma once
/// The first ad network's SDK, simulated in-process: initialisation, banner views, interstitials and rewarded
/// ads. Loads are answered on the SDK's own thread after the configured latency; shown ads are drawn over the
/// game. The SDK's behaviour comes from AdSimSettings (keys "first.*").
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace FirstAdsSdk {
/// A failed load: what kind of failure, and the network's message ("Network Error" when there is no connection).
struct AdError {
    enum class Code { Internal, Network, NoFill };
    std::string message;
    Code code = Code::Internal;
};
/// What a load asks for; the simulated network needs nothing in it.
struct AdRequest {};
/// What a shown ad earned: valueMicros millionths of the currency (an ISO code such as "USD").
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};
/// What watching a rewarded video to the end earns: an amount of a named kind.
struct Reward {
    double amount = 0;
    std::string type;
};
/// The request settings the app hands the SDK: child-directed treatment and the devices that get test ads (kept;
/// the simulation answers the same either way).
struct RequestConfiguration {
    bool childDirected = false;
    std::vector<std::string> testDevices;
};
enum class AdPosition { Top, Bottom };
enum class AdSize { Banner };

/// The message every load fails with while offline.
inline constexpr const char* kNetworkError = "Network Error";

/// Whether the app pauses while a full-screen ad is in front (iOS); kept, nothing else to do on a desktop.
void SetPauseWhileFullScreen(bool pause);
void SetRequestConfiguration(const RequestConfiguration& configuration);
const RequestConfiguration& requestConfiguration();
/// Starts the SDK; onComplete runs on the SDK's thread once it is ready.
void Initialize(std::function<void()> onComplete);
bool initialized();
/// Runs an action on the main thread: at once there, else at the start of the next frame.
void RunOnMainThread(std::function<void()> action);

/// Events common to full-screen ads; each runs on the SDK's thread.
struct FullScreenEvents {
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToOpen;
};

/// A banner that shows itself at its edge once loaded.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    void Load(const AdRequest& request);
    /// Removes the banner from the screen; a load still on its way is dropped.
    void Destroy();
    AdPosition position() const { return _position; }

private:
    BannerView() = default;
    std::string _unit;
    AdPosition _position = AdPosition::Bottom;
    std::atomic<bool> _destroyed{false};  // read by the SDK's thread when a load is answered
};

/// A full-screen ad between levels.
class InterstitialAd : public FullScreenEvents, public std::enable_shared_from_this<InterstitialAd> {
public:
    using LoadHandler = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    /// Loads an ad of the unit; handler gets exactly one of the ad and the error, on the SDK's thread.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadHandler handler);
    bool CanShow() const;
    void Show();
    void Destroy();
    std::string responseInfo() const { return "sample response of " + _unit; }

private:
    std::string _unit;
    std::atomic<bool> _shown{false}, _destroyed{false};
};

/// A rewarded video: the earned handler runs when the player has watched it to the end.
class RewardedAd : public FullScreenEvents, public std::enable_shared_from_this<RewardedAd> {
public:
    using LoadHandler = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadHandler handler);
    bool CanShow() const;
    void Show(std::function<void(const Reward&)> onEarned);
    void Destroy();
    std::string responseInfo() const { return "sample response of " + _unit; }

private:
    std::string _unit;
    std::atomic<bool> _shown{false}, _destroyed{false};
};

/// Test hook: how many loads of each kind were started this run (banner, interstitial, rewarded).
struct LoadCounts {
    int banner = 0, interstitial = 0, rewarded = 0;
};
LoadCounts loadCounts();
/// Forgets the SDK's state (initialisation, configuration, counts) for a new run.
void Reset();
}  // namespace FirstAdsSdk
