#include "gameplay/Chapters.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/AssetPackage.h"
#include "state/PlayState.h"

using nlohmann::json;

const Chapter* ChapterBook::Of(int level) const {
    for (const Chapter& c : chapters)
        if (level >= c.first && level <= c.last) return &c;
    return nullptr;
}

std::string ChapterBook::TipFor(int level) const {
    auto t = tips.find(level);
    return t == tips.end() ? std::string() : t->second;
}

bool ChapterBook::Parse(const std::string& text, ChapterBook& out, std::string& why) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "not a JSON object";
        return false;
    }
    try {
        ChapterBook b;
        for (const json& c : j.at("chapters")) {
            Chapter ch{c.at("number"), c.at("first"), c.at("last"), c.at("name"), c.value("mechanic", "")};
            if (ch.first > ch.last || (!b.chapters.empty() && ch.first <= b.chapters.back().last)) {
                why = "chapter " + std::to_string(ch.number) + " is out of order";
                return false;
            }
            b.chapters.push_back(std::move(ch));
        }
        for (const json& t : j.value("tips", json::array())) b.tips[t.at("level").get<int>()] = t.at("text");
        out = std::move(b);
        return true;
    } catch (const json::exception& e) {
        why = e.what();
        return false;
    }
}

ChapterBook ChapterBook::Plain(int totalLevel) {
    ChapterBook b;
    for (int first = 1, n = 1; first <= totalLevel; first += 10, ++n)
        b.chapters.push_back({n, first, std::min(first + 9, totalLevel), "Chapter " + std::to_string(n), ""});
    return b;
}

const ChapterBook& ChapterBook::Packaged() {
    static const ChapterBook book = [] {
        std::vector<uint8_t> bytes;
        ChapterBook b;
        std::string why = "it is not in the package";
        if (AssetPackage::Read("chapters.json", bytes) && Parse(std::string(bytes.begin(), bytes.end()), b, why))
            return b;
        Debug::LogWarning("the chapters cannot be read (" + why + "); the levels go in plain chapters of ten");
        return Plain(PlayState::totalLevel);
    }();
    return book;
}
