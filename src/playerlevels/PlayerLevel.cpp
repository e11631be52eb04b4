#include "playerlevels/PlayerLevel.h"

#include <nlohmann/json.hpp>

#include "platform/storage/ContentDigest.h"

void PlayerLevel::SetProof(std::vector<SolutionStroke> strokes, float ink) {
    solution = std::move(strokes);
    level.threeStarLength = Solution::StarLengthFor(ink);
    proven = true;
}

void PlayerLevel::ClearProof() {
    solution.clear();
    proven = false;
}

bool PlayerLevel::Playable(const LevelData& level) {
    bool cup = false, water = false;
    for (const LevelObject& o : level.objects) {
        cup = cup || o.kind == LevelObjectKind::Cup;
        water = water || ((LevelObjectKinds::Of(o.kind).fields & kWaterField) && o.amountOfWater > 0);
    }
    return cup && water;
}

std::string PlayerLevel::CanonicalText(const LevelData& level) {
    LevelData l = level;
    l.number = 0;
    l.name.clear();
    l.mechanic.clear();
    return LevelFormat::Write(l);
}

std::string PlayerLevel::Digest() const { return ContentDigest::Sha256Hex(CanonicalText(level)); }

std::string PlayerLevel::CleanTitle(const std::string& title) {
    std::string t;
    for (unsigned char c : title)
        if (c >= 0x20 && c != 0x7f) t += (char)c;
    size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
    t = a == std::string::npos ? "" : t.substr(a, b - a + 1);
    if (t.size() > kMaxTitleBytes) {
        size_t cut = kMaxTitleBytes;
        // Cut before a UTF-8 continuation byte's lead, so no character is halved.
        while (cut > 0 && ((unsigned char)t[cut] & 0xC0) == 0x80) --cut;
        t = t.substr(0, cut);
        t.erase(t.find_last_not_of(' ') + 1);
    }
    return t.empty() ? "My level" : t;
}

std::string PlayerLevel::SafeFileName(const std::string& title) {
    std::string out;
    for (unsigned char c : title) {
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (keep)
            out += (char)c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
        if (out.size() >= 40) break;
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "level" : out;
}

nlohmann::ordered_json PlayerLevel::ToJson() const {
    nlohmann::ordered_json j;
    LevelData l = level;
    l.number = 0;
    l.name = title;
    j["title"] = title;
    j["level"] = nlohmann::ordered_json::parse(LevelFormat::Write(l));
    j["solution"] = nlohmann::ordered_json::parse(Solution::ToJson(solution).dump());
    j["proven"] = proven;
    j["digest"] = Digest();
    return j;
}

bool PlayerLevel::FromJson(const nlohmann::json& j, PlayerLevel& out, std::string& error) {
    if (!j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    PlayerLevel p;
    if (!j.contains("title") || !j["title"].is_string()) {
        error = "the title is missing";
        return false;
    }
    p.title = CleanTitle(j["title"].get<std::string>());
    if (!j.contains("level") || !j["level"].is_object()) {
        error = "the level is missing";
        return false;
    }
    if (!LevelFormat::Parse(j["level"].dump(), p.level, error)) {
        error = "the level: " + error;
        return false;
    }
    p.level.number = 0;
    p.level.name = p.title;
    if (j.contains("solution") && !Solution::FromJson(j["solution"], p.solution, error)) return false;
    p.proven = j.contains("proven") && j["proven"].is_boolean() && j["proven"].get<bool>();
    if (p.proven && p.solution.empty()) {
        error = "a proven level needs its solution";
        return false;
    }
    if (j.contains("digest") && (!j["digest"].is_string() || j["digest"].get<std::string>() != p.Digest())) {
        error = "the level does not match its digest";
        return false;
    }
    out = std::move(p);
    return true;
}
