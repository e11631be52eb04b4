/*
 * Turns the ownership record into JSON text and back. FromJson fills a fresh record and moves it
 * into out only at the end, so a refusal at any step leaves the caller's record as it was. Both
 * directions share the same key texts, so a renamed key has to change in both.
 */
#include "shop/ShopData.h"

#include <cstdint>
#include <nlohmann/json.hpp>

using nlohmann::json;

std::string ShopData::ToJson() const {
    // Starts as an array, because an empty list would otherwise be saved as null, which FromJson
    // refuses.
    json items = json::array();
    for (const Item& i : PurchasedItems) items.push_back({{"type", i.type}, {"index", i.index}});
    json j = {{"PurchasedItems", items},
              {"selectedGlass", selectedGlass},
              {"selectedPen", selectedPen},
              {"selectedColor", selectedColor},
              {"selectedBackGround", selectedBackGround}};
    if (pending) j["pendingSpend"] = {{"before", pending->before}, {"after", pending->after}};
    return j.dump();
}

namespace {
// Refuses fractions and values outside int instead of cutting them: 2.5 fails the type test and
// 3000000000 the range test. On false, out keeps its value.
bool IntField(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    auto v = it->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

bool ShopData::FromJson(const std::string& text, ShopData& out, std::string& why) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "the record is not a JSON object";
        return false;
    }
    ShopData d;
    // A new record already owns four starter items; without this they would be added to the saved
    // ones.
    d.PurchasedItems.clear();
    auto items = j.find("PurchasedItems");
    if (items == j.end() || !items->is_array()) {
        why = "the record has no list of purchased items";
        return false;
    }
    for (const json& e : *items) {
        Item i;
        if (!e.is_object() || !e.contains("type") || !e["type"].is_string() || !IntField(e, "index", i.index)) {
            why = "a purchased item is malformed";
            return false;
        }
        i.type = e["type"].get<std::string>();
        d.PurchasedItems.push_back(std::move(i));
    }
    if (!IntField(j, "selectedGlass", d.selectedGlass) || !IntField(j, "selectedPen", d.selectedPen) ||
        !IntField(j, "selectedColor", d.selectedColor) || !IntField(j, "selectedBackGround", d.selectedBackGround)) {
        why = "a chosen position is missing";
        return false;
    }
    // No key means no purchase is pending; a key that is present, even as null, must hold both
    // balances.
    if (auto p = j.find("pendingSpend"); p != j.end()) {
        PendingSpend s;
        if (!p->is_object() || !IntField(*p, "before", s.before) || !IntField(*p, "after", s.after)) {
            why = "the pending purchase is malformed";
            return false;
        }
        d.pending = s;
    }
    out = std::move(d);
    return true;
}
