#include "gameplay/LevelFormat.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "gameplay/HintFile.h"
#include "gameplay/LevelInfo.h"
#include "gameplay/Prefabs.h"
#include "platform/core/Log.h"
#include "platform/storage/AssetPackage.h"

using nlohmann::json;

namespace {
// Also bounds the magnitude: 999.5 passes, while 1000 and -1000 do not.
bool Finite(float v) { return std::isfinite(v) && std::fabs(v) < 1000; }

bool ReadVec(const json& j, const char* key, Vector2& out) {
    if (!j.contains(key)) return true;
    const json& v = j[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>()};
    return Finite(out.x) && Finite(out.y);
}
bool ReadFloat(const json& j, const char* key, float& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number()) return false;
    out = j[key].get<float>();
    return Finite(out);
}

// A pump's strength never refuses a level: a maker's typo should cost the jet, not the level.
float ReadStrength(const json& o, const std::string& where) {
    if (!o.contains("strength")) return 1;
    const json& v = o["strength"];
    double s = v.is_number() ? v.get<double>() : NAN;
    if (!std::isfinite(s)) {
        Debug::LogWarning(where + ": the pump's strength " + v.dump() + " is not a number; it pushes with strength 1");
        return 1;
    }
    if (s < LevelFormat::kMinStrength || s > LevelFormat::kMaxStrength) {
        float c = std::clamp((float)s, LevelFormat::kMinStrength, LevelFormat::kMaxStrength);
        Debug::LogWarning(where + ": the pump's strength " + v.dump() + " is outside " +
                          HintFile::FormatFloat(LevelFormat::kMinStrength) + " to " +
                          HintFile::FormatFloat(LevelFormat::kMaxStrength) + "; it pushes with strength " +
                          HintFile::FormatFloat(c));
        return c;
    }
    return (float)s;
}
}  // namespace

namespace LevelFormat {
std::string AssetName(int level) { return "levels/level" + std::to_string(level) + ".json"; }

bool Parse(const std::string& text, LevelData& out, std::string& error) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return false;
    }
    LevelData l;
    if (j.contains("level") && j["level"].is_number_integer()) l.number = j["level"].get<int>();
    if (j.contains("name") && j["name"].is_string()) l.name = j["name"].get<std::string>();
    if (j.contains("mechanic") && j["mechanic"].is_string()) l.mechanic = j["mechanic"].get<std::string>();
    if (!j.contains("ThreeStarLength") || !ReadFloat(j, "ThreeStarLength", l.threeStarLength) ||
        l.threeStarLength <= 0) {
        error = "ThreeStarLength must be a positive number";
        return false;
    }
    if (j.contains("noStraightSolution")) {
        if (!j["noStraightSolution"].is_boolean()) {
            error = "noStraightSolution must be true or false";
            return false;
        }
        l.noStraightSolution = j["noStraightSolution"].get<bool>();
    }
    if (!j.contains("objects") || !j["objects"].is_array()) {
        error = "objects must be a list";
        return false;
    }
    if (j["objects"].size() > kMaxObjects) {
        error = "a level holds at most " + std::to_string(kMaxObjects) + " objects";
        return false;
    }
    int i = 0;
    for (const json& o : j["objects"]) {
        std::string where = "object " + std::to_string(i++);
        if (!o.is_object() || !o.contains("type") || !o["type"].is_string()) {
            error = where + ": needs a type";
            return false;
        }
        LevelObject lo;
        const LevelObjectKindInfo* kind = LevelObjectKinds::Find(o["type"].get<std::string>());
        if (!kind) {
            error = where + ": unknown type " + o["type"].get<std::string>();
            return false;
        }
        lo.kind = kind->kind;
        if (!ReadVec(o, "pos", lo.pos) || !ReadFloat(o, "rotation", lo.rotation) || !ReadVec(o, "size", lo.size) ||
            !ReadFloat(o, "radius", lo.radius) || !ReadFloat(o, "scale", lo.scale)) {
            error = where + ": a number is malformed";
            return false;
        }
        if (o.contains("AmountOfWater")) {
            if (!o["AmountOfWater"].is_number_integer()) {
                error = where + ": AmountOfWater must be an integer";
                return false;
            }
            lo.amountOfWater = o["AmountOfWater"].get<int>();
            if (lo.amountOfWater < 0 || lo.amountOfWater > 2000) {
                error = where + ": AmountOfWater out of range";
                return false;
            }
        }
        if (kind->fields & kStrengthField)
            lo.strength = ReadStrength(o, (l.number ? "level " + std::to_string(l.number) + ", " : "") + where);
        if (lo.size.x <= 0 || lo.size.y <= 0 || lo.radius <= 0 || lo.scale <= 0) {
            error = where + ": sizes must be positive";
            return false;
        }
        if (kind->fields & kPointsField) {
            if (!o.contains("points") || !o["points"].is_array() || o["points"].size() < 3) {
                error = where + ": a polygon needs at least 3 points";
                return false;
            }
            if (o["points"].size() > kMaxPolygonPoints) {
                error = where + ": a polygon has " + std::to_string(o["points"].size()) + " points, more than " +
                        std::to_string(kMaxPolygonPoints);
                return false;
            }
            for (const json& p : o["points"]) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                    error = where + ": a point must be [x, y]";
                    return false;
                }
                Vector2 v{p[0].get<float>(), p[1].get<float>()};
                if (!Finite(v.x) || !Finite(v.y)) {
                    error = where + ": a point is malformed";
                    return false;
                }
                lo.points.push_back(v);
            }
        }
        l.objects.push_back(lo);
    }
    out = l;
    return true;
}

std::string Write(const LevelData& l) {
    // Keys in a fixed order and floats with the fewest digits that read back the same, as a person writes them.
    using ojson = nlohmann::ordered_json;
    auto num = [](float v) { return std::stod(HintFile::FormatFloat(v)); };
    auto vec = [&](Vector2 v) { return ojson::array({num(v.x), num(v.y)}); };
    ojson j;
    j["level"] = l.number;
    j["name"] = l.name;
    j["mechanic"] = l.mechanic;
    j["ThreeStarLength"] = num(l.threeStarLength);
    if (l.noStraightSolution) j["noStraightSolution"] = true;
    j["objects"] = ojson::array();
    for (auto& o : l.objects) {
        ojson jo;
        const LevelObjectKindInfo& kind = LevelObjectKinds::Of(o.kind);
        jo["type"] = kind.name;
        jo["pos"] = vec(o.pos);
        if (o.rotation != 0) jo["rotation"] = num(o.rotation);
        if (kind.fields & kSizeField) jo["size"] = vec(o.size);
        if (kind.fields & kRadiusField) jo["radius"] = num(o.radius);
        if (kind.fields & kWaterField) jo["AmountOfWater"] = o.amountOfWater;
        // The usual push is written as nothing, so a level without a jet reads as it always did.
        if ((kind.fields & kStrengthField) && o.strength != 1) jo["strength"] = num(o.strength);
        if ((kind.fields & kScaleField) && o.scale != 1) jo["scale"] = num(o.scale);
        if (kind.fields & kPointsField) {
            jo["points"] = ojson::array();
            for (auto& p : o.points) jo["points"].push_back(vec(p));
        }
        j["objects"].push_back(jo);
    }
    return j.dump(2) + "\n";
}

bool Load(int level, LevelData& out, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!AssetPackage::Read(AssetName(level), bytes)) {
        error = AssetName(level) + " is missing from the package";
        return false;
    }
    return Parse(std::string(bytes.begin(), bytes.end()), out, error);
}

Template MakeTemplate(const LevelData& level) {
    // The level is captured by value, so the template stays usable after the caller's LevelData is
    // gone.
    return Template("Level" + std::to_string(level.number), [level](GameObject* root) {
        root->AddComponent<LevelInfo>()->ThreeStarLength = level.threeStarLength;
        for (auto& o : level.objects) Prefabs::BuildLevelObject(o, root->transform());
    });
}
}  // namespace LevelFormat
