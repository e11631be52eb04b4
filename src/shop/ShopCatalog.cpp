/*
 * Reads the shop's lists and layout from packaged JSON into a ShopCatalog. Load fetches the bytes
 * and hands them to Parse, which takes the text whole or refuses it, so one bad entry empties the
 * shop. The fallback is a default catalogue: no kinds, and the layout numbers built into the
 * struct.
 */
#include "shop/ShopCatalog.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/AssetPackage.h"

using nlohmann::json;

bool ShopCatalog::Parse(const std::string& text, ShopCatalog& out, std::string& why) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "not a JSON object";
        return false;
    }
    try {
        ShopCatalog c;
        const json& l = j.at("layout");
        c.top = l.at("top");
        c.label = l.at("label");
        c.gap = l.at("gap");
        c.padLeft = l.at("padLeft");
        c.spacing = l.at("spacing");
        c.rowPad = l.at("rowPad");
        for (const json& k : j.at("kinds")) {
            Kind kind;
            kind.kind = k.at("kind");
            kind.title = k.at("title");
            kind.picture = {k.at("picture").at(0), k.at("picture").at(1)};
            kind.row = k.at("row");
            for (const json& e : k.at("items")) {
                Entry entry;
                // Art, faces and colour may be absent, but a present value of the wrong type still
                // throws and refuses the catalogue.
                entry.art = e.value("art", "");
                entry.faces = e.value("faces", std::vector<std::string>{});
                entry.color = e.value("color", "");
                entry.price = e.at("price");
                kind.items.push_back(std::move(entry));
            }
            c.kinds.push_back(std::move(kind));
        }
        // Written only once everything is read, so a refusal leaves out untouched.
        out = std::move(c);
        return true;
    } catch (const json::exception& e) {
        why = e.what();
        return false;
    }
}

ShopCatalog ShopCatalog::Load() {
    ShopCatalog c;
    std::vector<uint8_t> bytes;
    // Stands when Read fails; Parse replaces it with its own reason.
    std::string why = "missing from the package";
    if (AssetPackage::Read("shop/items.json", bytes) && Parse(std::string(bytes.begin(), bytes.end()), c, why))
        return c;
    Debug::LogError("shop/items.json: " + why + "; the shop has no items");
    return ShopCatalog{};
}
