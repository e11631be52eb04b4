#pragma once
/// Identifiers of the popups, and their names as the log writes them.
#include <cstdint>
#include <string>

enum class PopupID : int32_t {
    None = 0,
    NoInternet = 1,
    GameOver = 2,
    GamePause = 3,
    RateUs = 4,
    AdFailedToLoad = 5,
    GotReward = 6,
    NoInternetAdRetry = 7,
    Shop = 8,
    Settings = 9,
    DailyHint = 10,
    UpdateAvailable = 11,
    WatchVideo = 12,
    OutOfMove = 14,
};

/// The identifier's name ("GamePause"); the number for a value without one.
std::string PopupIDName(PopupID id);
