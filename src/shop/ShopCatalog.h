#pragma once
/// The shop's items and layout, read from the packaged "shop/items.json" (written by tools/make_shop_art.py).
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct ShopCatalog {
    struct Entry {
        std::string art;                 // packaged picture of the item (cup skins, pencils, backgrounds)
        std::vector<std::string> faces;  // a cup skin's happy, sad and surprised faces
        std::string color;               // a water colour as "#RRGGBB"
        int price = 0;
    };
    struct Kind {
        std::string kind;   // "glass", "pen", "color", "background"
        std::string title;  // the list's heading
        Vector2 picture;    // an item view's picture, canvas units
        float row = 0;      // height of the list's row, canvas units
        std::vector<Entry> items;
    };
    /// Where the lists sit on the 1080-wide canvas (canvas units).
    float top = 250, label = 60, gap = 26, padLeft = 40, spacing = 30, rowPad = 12;
    std::vector<Kind> kinds;

    /// The packaged catalogue; an unreadable one gives empty lists and a log line.
    static ShopCatalog Load();
    /// Parses a catalogue; false (with the reason) on text that is not one.
    static bool Parse(const std::string& json, ShopCatalog& out, std::string& why);
};
