#pragma once
/// Asks for a rating every so many games, opens the game's store page and the privacy policy, and prepares
/// the share picture in the data folder.
#include <string>

#include "base/Singleton.h"
#include "platform/core/RoutineRunner.h"
#include "ui/Alert.h"

class ShareLib : public Singleton<ShareLib> {
public:
    /// A share preparation is running; further DoShare calls are ignored meanwhile.
    bool isSharing = false;
    /// The caller's action remembered for the rate alert.
    ButtonDelegate alertCommonButtonDelegate;

    /// The stored "gamePlayed" value of a player who chose to rate: never asked again.
    static constexpr int kRated = -2;

    /// Counts one game and shows the rate alert when its turn has come; true when it was shown.
    /// CommonCallback is the caller's way on; it runs when the player leaves the alert either way.
    bool CheckToShowRatePanel(ButtonDelegate CommonCallback);
    /// The rate button's action, after the alert has closed.
    void OnClickRateButtonAlert();
    void DoRateUs(const std::string& from);
    void PrivacyPolicy();
    /// Makes sure the share picture is in the data folder; opens nothing.
    void DoShare(const std::string& from);

    /// Where the share picture is kept: the data folder joined with its name.
    static std::string ShareImagePath();

private:
    Routine SharePreparation();
    /// Copies the share picture from the package into the data folder.
    Routine FetchShareImage();
};
