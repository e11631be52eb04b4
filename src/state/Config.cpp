/*
 * Lays the packaged settings file over the built-in static values. Load reads the file and passes
 * its text to LoadFrom, which checks the keys one by one, so a refused value does not stop the
 * rest. Awake builds appLink once from storeDetailsLink, so the settings have to be loaded before
 * it for the file's link to count.
 */
#include "state/Config.h"

#include <nlohmann/json.hpp>

#include "debug/DConsole.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/KeyName.h"

namespace {
using nlohmann::json;

// Each value keeps its built-in form when the file lacks it or holds another type.
template <class T>
void Take(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        // get throws before the assignment happens, so a wrong type leaves out as it was.
        out = it->get<T>();
    } catch (const json::exception&) {
        Debug::LogWarning(std::string(Config::kSettingsFile) + ": \"" + key +
                          "\" has the wrong type; keeping the built-in value");
    }
}
// Integers must be whole numbers: 1.5 is refused rather than cut to 1.
void TakeInt(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The test looks at how the number is written: 20 passes, while 20.0 is parsed as a float and
    // refused.
    if (it->is_number_integer()) {
        long long v = it->get<long long>();
        // A whole number beyond int, such as 3000000000, falls through to the same warning instead
        // of being cut.
        if (v >= INT32_MIN && v <= INT32_MAX) {
            out = (int)v;
            return;
        }
    }
    Debug::LogWarning(std::string(Config::kSettingsFile) + ": \"" + key +
                      "\" is not a whole number; keeping the built-in value");
}
void TakeText(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        Take(j, key, out);  // logs the wrong type
}
}  // namespace

// True means only that the text was an object; single values may still have been refused with a
// warning. Unknown keys are ignored.
bool Config::LoadFrom(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError(std::string(kSettingsFile) + " is not a JSON object; keeping the built-in configuration");
        return false;
    }
    TakeText(j, "appID", appID);
    TakeText(j, "appPrivacyLink", appPrivacyLink);
    TakeText(j, "developerLink", developerLink);
    TakeText(j, "storeDetailsLink", storeDetailsLink);
    if (j.contains("promoApps")) {
        const json& p = j["promoApps"];
        // The list is taken whole or not at all: two texts, or three entries with a number among
        // them, keep the present list. Because the length must match, promoApps stays at three
        // entries.
        bool ok = p.is_array() && p.size() == promoApps.size();
        for (auto& e : p) ok = ok && e.is_string();
        if (ok)
            promoApps = p.get<std::vector<std::string>>();
        else
            Debug::LogWarning(std::string(kSettingsFile) +
                              ": \"promoApps\" needs three texts; keeping the built-in ones");
    }
    TakeText(j, "api", api);
    TakeText(j, "supportEmail", supportEmail);
    TakeText(j, "socialFacebook", socialFacebook);
    TakeText(j, "socialInstagram", socialInstagram);
    TakeText(j, "adMobAppID", adMobAppID);
    TakeText(j, "adMobBannerID", adMobBannerID);
    TakeText(j, "adMobInterstitialID", adMobInterstitialID);
    TakeText(j, "adMobRewardID", adMobRewardID);
    TakeText(j, "adSecondAppID", adSecondAppID);
    TakeText(j, "adSecondBannerID", adSecondBannerID);
    TakeText(j, "adSecondInterstitialID", adSecondInterstitialID);
    TakeText(j, "adSecondRewardID", adSecondRewardID);
    TakeInt(j, "initialRewardAmount", initialRewardAmount);
    TakeInt(j, "addRewardAmount", addRewardAmount);
    TakeInt(j, "deductRewardAmount", deductRewardAmount);
    // Only true and false are accepted here; 1 or "true" counts as the wrong type.
    Take(j, "randomReward", randomReward);
    TakeInt(j, "randomRewardMinTimes", randomRewardMinTimes);
    TakeInt(j, "randomRewardMaxTimes", randomRewardMaxTimes);
    // A limit of 0 makes ShareLib show the rating alert at each check until the player chooses to
    // rate.
    TakeInt(j, "gameNoToShowRatePanel", gameNoToShowRatePanel);
    TakeText(j, "rateAlertTitle", rateAlertTitle);
    TakeText(j, "rateNowButtonLabel", rateNowButtonLabel);
    TakeText(j, "rateLaterButtonLabel", rateLaterButtonLabel);
    TakeText(j, "rateDescription", rateDescription);
    TakeText(j, "shareImageName", shareImageName);
    Take(j, "takeTutorial", takeTutorial);
    // Checked after both are read, because a file may set just one of them: a minimum of 8 against
    // the built-in maximum of 6 puts the pair back to 2 and 6. Equal values pass.
    if (randomRewardMinTimes > randomRewardMaxTimes) {
        Debug::LogWarning(std::string(kSettingsFile) +
                          ": randomRewardMinTimes is above randomRewardMaxTimes; using 2 to 6");
        randomRewardMinTimes = 2;
        randomRewardMaxTimes = 6;
    }
    return true;
}

// Sets isFirstTime whether or not the file could be read, and one missing sound key is enough. It
// has to run before the sound manager stores those keys, or a first run would look like a later
// one.
void Config::Load() {
    std::vector<uint8_t> bytes;
    if (!AssetPackage::Read(kSettingsFile, bytes)) {
        Debug::LogError(std::string(kSettingsFile) +
                        " is missing from the asset package; keeping the built-in configuration");
    } else {
        LoadFrom(std::string(bytes.begin(), bytes.end()));
    }
    // A store without the sound settings is a first run: the sound manager writes them.
    isFirstTime = !PlayerPrefs::HasKey(KeyName::settingSFX) || !PlayerPrefs::HasKey(KeyName::settingMusic);
}

// Nothing is put between the two parts, so the link has to end exactly where the identifier
// begins.
std::string Config::StoreDetails(const std::string& appId) { return storeDetailsLink + appId; }

// ShareLib passes this to Alert::Show as the common callback, so its signature has to keep fitting
// CallbackDelegate.
void Config::PauseGame(bool) {}

void Config::Awake() {
    // When InitSingleton refuses this component, appName and appLink keep their values.
    if (!InitSingleton()) return;
    appName = Application::productName();
    appLink = StoreDetails(Application::identifier());
    DConsole::Log("Config Initialized!");
}
