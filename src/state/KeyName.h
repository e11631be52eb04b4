/*
 * Names the stored keys in one table, so that components share one spelling.
 */
#pragma once
/// Key texts of the player state store that components take from this table.
#include <string>

struct KeyName {
    static inline const std::string isFirstOpen = "isFirstOpen";
    // ShareLib keeps its rating count or kRated here; Keys::GamePlayed is spelled with a capital
    // G.
    static inline const std::string gamePlayed = "gamePlayed";
    static inline const std::string lastDailyHint = "lastDailyHint";
    static inline const std::string lastVersion = "lastVersion";
    static inline const std::string isRate = "isRate";
    static inline const std::string isUpdate = "isUpdate";
    // The stored text starts with an underscore that the member's name lacks.
    static inline const std::string rewardAmount = "_rewardAmount";
    static inline const std::string settingVibrate = "settingVibrate";
    static inline const std::string settingSFX = "settingSFX";
    static inline const std::string settingMusic = "settingMusic";
};
