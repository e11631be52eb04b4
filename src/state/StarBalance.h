#pragma once
/// The star balance ("totalStar"): the one place every screen reads it from and every change goes through,
/// so the play screen, the level list, the shop, the hint board, the victory screen and the gift agree.
#include <cstdint>

class StarBalance {
public:
    /// What a store without the key holds: no stars. A new player earns them by winning; every price is paid
    /// from what was earned, so no screen can show (or spend) stars that were never given.
    static constexpr int32_t kDefault = 0;

    /// The stored balance.
    static int32_t Get();
    /// Stores a new balance (inside the caller's batch when one is open).
    static void Set(int32_t value);
    /// Adds `delta` (negative takes), saturating at the int range, and returns the new stored balance.
    static int32_t Add(int64_t delta);
};
