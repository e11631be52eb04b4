#pragma once
/// The saved record of owned and chosen cosmetics ("ShopData"), and one owned item in it.
#include <optional>
#include <string>
#include <vector>

/// One owned item: its kind ("glass", "pen", "color", "background") and its position in that kind's list.
struct Item {
    std::string type;
    int index = -1;
};

/// A purchase whose stars may not have reached the store yet: the balance before it and after it.
struct PendingSpend {
    int before = 0;
    int after = 0;
};

struct ShopData {
    /// Every owned item in order of acquisition; a new record owns the first item of each list.
    std::vector<Item> PurchasedItems{{"glass", 0}, {"pen", 0}, {"color", 0}, {"background", 0}};
    int selectedGlass = 0;
    int selectedPen = 0;
    int selectedColor = 0;
    int selectedBackGround = 0;
    /// Set while a purchase is between saving this record and writing the balance.
    std::optional<PendingSpend> pending;

    std::string ToJson() const;
    /// False (with the reason) when the text is not a record of this shape; `out` is then untouched.
    static bool FromJson(const std::string& json, ShopData& out, std::string& why);
};
