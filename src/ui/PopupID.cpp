/*
 * Turns a popup identifier into the text that PopupManager puts in its warning when no listed
 * popup matches.
 */
#include "ui/PopupID.h"

std::string PopupIDName(PopupID id) {
    switch (id) {
        case PopupID::None:
            return "None";
        case PopupID::NoInternet:
            return "NoInternet";
        case PopupID::GameOver:
            return "GameOver";
        case PopupID::GamePause:
            return "GamePause";
        case PopupID::RateUs:
            return "RateUs";
        case PopupID::AdFailedToLoad:
            return "AdFailedToLoad";
        case PopupID::GotReward:
            return "GotReward";
        case PopupID::NoInternetAdRetry:
            return "NoInternetAdRetry";
        case PopupID::Shop:
            return "Shop";
        case PopupID::Settings:
            return "Settings";
        case PopupID::DailyHint:
            return "DailyHint";
        case PopupID::UpdateAvailable:
            return "UpdateAvailable";
        case PopupID::WatchVideo:
            return "WatchVideo";
        case PopupID::OutOfMove:
            return "OutOfMove";
    }
    // Reached by a value with no enumerator, which an enum with a fixed underlying type may hold:
    // the list skips from 12 to 14, so 13 comes out as "13".
    return std::to_string((int32_t)id);
}
