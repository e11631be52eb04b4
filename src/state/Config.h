#pragma once
/// The app-wide configuration: debug switch, addresses, ad identifiers, reward amounts and prompt texts.
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "debug/DebugSwitch.h"

class Config : public Singleton<Config> {
public:
    /// Debug switch: on in the debug build and with --debug; the console and its logging follow it.
    static inline bool& isDebug = DebugSwitch::on;
    static inline std::string appID = "1";
    static inline std::string appPrivacyLink = "https://brimly.example/privacy";
    static inline std::string developerLink = "https://store.example/dev?id=BrimlyGames";
    /// The store's app-details address; an app's identifier follows it.
    static inline std::string storeDetailsLink = "https://store.example/details?id=";
    /// Identifiers of the maker's other apps shown on the victory screens.
    static inline std::vector<std::string> promoApps = {"com.brimly.promo.a", "com.brimly.promo.b",
                                                        "com.brimly.promo.c"};
    static inline std::string api = "https://";
    static inline std::string supportEmail = "";
    static inline std::string socialFacebook = "https://social-one.example/brimlygames";
    static inline std::string socialInstagram = "https://social-two.example/brimlygames";
    static inline std::string adMobAppID = "brimly-first-app";
    static inline std::string adMobBannerID = "brimly-first-banner";
    static inline std::string adMobInterstitialID = "brimly-first-interstitial";
    static inline std::string adMobRewardID = "brimly-first-reward";
    static inline std::string adSecondAppID = "brimly-second-game";
    static inline std::string adSecondBannerID = "brimly-second-banner";
    static inline std::string adSecondInterstitialID = "brimly-second-interstitial";
    static inline std::string adSecondRewardID = "brimly-second-reward";
    static inline int initialRewardAmount = 500;
    static inline int addRewardAmount = 150;
    static inline int deductRewardAmount = 50;
    static inline bool randomReward = false;
    static inline int randomRewardMinTimes = 2;
    static inline int randomRewardMaxTimes = 6;
    static inline int gameNoToShowRatePanel = 20;
    static inline std::string rateAlertTitle = "Rate Us";
    static inline std::string rateNowButtonLabel = "Rate Now";
    static inline std::string rateLaterButtonLabel = "Later";
    static inline std::string rateDescription = "Please support us by Rating 5 Star!";
    static inline std::string shareImageName = "share.png";
    /// The product name and the game's own store page; none until a Config component has started.
    static inline std::string appName = "";
    static inline std::string appLink = "";
    /// First run: the sound settings are not stored yet (the sound manager writes them).
    static inline bool isFirstTime = false;
    static inline bool takeTutorial = false;

    /// The package's settings file, read once per run at the first use of the configuration.
    static constexpr const char* kSettingsFile = "config.json";

    /// Reads kSettingsFile from the asset package; a missing or bad file or value keeps the built-in one.
    static void Load();
    /// Applies a settings text; each value that is missing or of the wrong type keeps its current value.
    /// Returns false (with a log line) when the text is not a JSON object.
    static bool LoadFrom(const std::string& json);
    /// The store's details page of an app.
    static std::string StoreDetails(const std::string& appId);
    /// The pause hook popups and the rating alert call when they open and close; it changes nothing.
    static void PauseGame(bool isPause);

    void Awake() override;
};
