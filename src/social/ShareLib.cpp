#include "social/ShareLib.h"

#include "audio/AudioManager.h"
#include "platform/bridge/AddressOpener.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/storage/ApplicationPaths.h"
#include "platform/storage/AssetPackage.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/WebRequest.h"
#include "state/Config.h"
#include "state/KeyName.h"

// With the setting at 20, the first 20 calls raise the count from 0 to 20 and the 21st shows the
// alert. The count restarts at 1, so the next alert comes 20 calls later. kRated is tested first
// because -2 is below the limit and would be counted upwards. Index 1 makes the back key act as
// the later button.
bool ShareLib::CheckToShowRatePanel(ButtonDelegate CommonCallback) {
    int n = PlayerPrefs::GetInt(KeyName::gamePlayed, 0);
    if (n == kRated) return false;
    if (n < Config::gameNoToShowRatePanel) {
        PlayerPrefs::SetInt(KeyName::gamePlayed, n + 1);
        return false;
    }
    PlayerPrefs::SetInt(KeyName::gamePlayed, 1);
    alertCommonButtonDelegate = CommonCallback;
    Alert::Show(Config::rateAlertTitle, Config::rateDescription, 1, Config::PauseGame,
                {{Config::rateNowButtonLabel, [this] { OnClickRateButtonAlert(); }},
                 {Config::rateLaterButtonLabel, CommonCallback}},
                AlertDirection::Left);
    return true;
}

void ShareLib::OnClickRateButtonAlert() {
    if (alertCommonButtonDelegate) alertCommonButtonDelegate();
    // Replaces the 1 stored when the alert was shown, which ends the counting for good.
    PlayerPrefs::SetInt(KeyName::gamePlayed, kRated);
    DoRateUs("RateAlert");
}

void ShareLib::DoRateUs(const std::string&) {
    AudioManager::Click();
    // appLink is filled by Config::Awake, so that has to run before this.
    AddressOpener::Open(Config::appLink);
}

void ShareLib::PrivacyPolicy() {
    AudioManager::Click();
    AddressOpener::Open(Config::appPrivacyLink);
}

void ShareLib::DoShare(const std::string&) {
    if (isSharing) return;
    AudioManager::Click();
    StartRoutine(SharePreparation());
}

std::string ShareLib::ShareImagePath() { return Application::persistentDataPath() + "/" + Config::shareImageName; }

Routine ShareLib::SharePreparation() {
    isSharing = true;
    co_await WaitForEndOfFrame();
    if (!FileIO::Exists(ShareImagePath())) {
        RoutineHandle fetch = StartRoutine(FetchShareImage());
        co_await WaitUntil([fetch] { return !fetch.running(); });
    }
    // Reached after a failed fetch too, since the wait only asks whether the routine has ended.
    isSharing = false;
}

Routine ShareLib::FetchShareImage() {
    std::string source = AssetPackage::Address(Config::shareImageName);
    std::vector<uint8_t> bytes;
    bool ok;
    if (source.find("://") != std::string::npos) {
        // Packaged assets can only be read as an address, like a download.
        WebRequest request = WebRequest::Get(source);
        request.Send();
        // The request lives in the routine's own frame, so the reference stays valid across the
        // waits.
        co_await WaitUntil([&request] { return request.Poll(); });
        ok = request.error.empty();
        bytes = std::move(request.bytes);
    } else {
        ok = FileIO::ReadAllBytes(source, bytes);
    }
    // A failed read leaves no file behind, so the next share tries again instead of finding an empty picture.
    if (!ok || bytes.empty()) {
        Debug::LogWarning("the share picture could not be read from " + source);
        co_return;
    }
    FileIO::WriteAllBytes(ShareImagePath(), bytes);
}
