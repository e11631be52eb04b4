#pragma once
/// Every key of the player state store the game uses, with its type; the register in one place.
#include <string>

namespace Keys {
// Progress
inline constexpr const char* totalStar = "totalStar";        // int, the star balance
inline constexpr const char* curLevel = "curLevel";          // int 1..100, the level the play scene builds next
inline constexpr const char* LevelOpen = "LevelOpen";        // int 1..101, the highest unlocked level
inline constexpr const char* countForGift = "countForGift";  // int 0..2, improving wins towards the gift box
inline constexpr const char* giftOpen = "giftOpen";          // int 1 while an opened gift box's card is not yet picked
inline constexpr const char* hintNum = "hintNum";            // int, the hint balance (may go negative)
inline constexpr const char* hintPaidLevel = "hintPaidLevel";  // int, the level whose hint is paid until won
inline constexpr const char* GamePlayed = "GamePlayed";        // int, victory screens since the last interstitial
inline constexpr const char* audio = "audio";                  // int 1 on, -1 off: the menu's master switch
// Cosmetics chosen in the shop
inline constexpr const char* pen = "pen";                // string, picture text of the pencil
inline constexpr const char* glass = "glass";            // string, picture text of the cup
inline constexpr const char* background = "background";  // string, picture text of the background
inline constexpr const char* color = "color";            // string, "#RRGGBB" water colour
inline constexpr const char* penColor = "penColor";      // string, "#RRGGBB" ink of the lines the pencil draws
inline constexpr const char* kDefaultColor = "#28BEF3";  // the water colour until the shop stores one
/// "star_lv" + level: int 0..3, the best star result of that level (absent until first won).
inline std::string StarLevel(int level) { return "star_lv" + std::to_string(level); }
/// "tip_lv" + level: int 1 once that level's tip has been shown (a tip is shown once).
inline std::string TipSeen(int level) { return "tip_lv" + std::to_string(level); }
/// "star_my" + the first 16 hex digits of a player level's digest: int 0..3, its best star result (absent until
/// first won). Kept apart from the stock levels' stars: they pay nothing into totalStar.
inline std::string StarPlayerLevel(const std::string& digest) { return "star_my" + digest.substr(0, 16); }
}  // namespace Keys
