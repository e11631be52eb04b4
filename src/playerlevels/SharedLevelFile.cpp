#include "playerlevels/SharedLevelFile.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/image/Base64.h"
#include "platform/storage/Deflate.h"
#include "platform/storage/FileIO.h"

#ifndef BRIMLY_VERSION
#define BRIMLY_VERSION "0.0.0"
#endif

namespace {
bool Refuse(std::string& why, const char* reason, const std::string& detail) {
    Debug::LogWarning("a shared level is refused (" + std::string(reason) + "): " + detail);
    why = reason;
    return false;
}
}  // namespace

namespace SharedLevelFile {
int FormatFor(const LevelData& level) {
    for (const LevelObject& o : level.objects)
        if ((LevelObjectKinds::Of(o.kind).fields & kStrengthField) && o.strength != 1) return 2;
    return 1;
}

std::string Write(const PlayerLevel& level) {
    nlohmann::ordered_json j;
    nlohmann::ordered_json record = level.ToJson();
    j["format"] = FormatFor(level.level);
    j["game"] = BRIMLY_VERSION;
    j["title"] = record["title"];
    j["level"] = record["level"];
    j["solution"] = record["solution"];
    j["digest"] = record["digest"];
    return j.dump() + "\n";
}

bool Read(const std::string& text, PlayerLevel& out, std::string& why) {
    if (text.size() > kMaxFileBytes) return Refuse(why, kTooLarge, std::to_string(text.size()) + " bytes");
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return Refuse(why, kDamaged, "not a JSON object");
    // The version comes first: a newer file may be laid out in ways this game cannot know.
    if (!j.contains("format") || !j["format"].is_number_integer()) return Refuse(why, kDamaged, "no format version");
    if (j["format"].get<long long>() > kFormat)
        return Refuse(why, kNewer, "format " + std::to_string(j["format"].get<long long>()));
    if (j["format"].get<long long>() < 1) return Refuse(why, kDamaged, "format below 1");
    if (!j.contains("digest") || !j["digest"].is_string()) return Refuse(why, kDamaged, "no digest");
    nlohmann::json record = {{"title", j.value("title", nlohmann::json())},
                             {"level", j.value("level", nlohmann::json())},
                             {"solution", j.value("solution", nlohmann::json::array())},
                             {"proven", true},
                             {"digest", j["digest"]}};
    PlayerLevel p;
    std::string detail;
    if (!PlayerLevel::FromJson(record, p, detail)) {
        if (detail == "a proven level needs its solution") return Refuse(why, kUnproven, detail);
        return Refuse(why, kDamaged, detail);
    }
    out = std::move(p);
    return true;
}

bool ReadFile(const std::string& path, PlayerLevel& out, std::string& why) {
    std::vector<uint8_t> bytes;
    // One byte past the cap tells a file that is too large from one that cannot be read.
    if (!FileIO::ReadAllBytes(path, bytes, kMaxFileBytes + 1)) {
        if (FileIO::Exists(path)) return Refuse(why, kTooLarge, path + " is larger than the cap or not a file");
        return Refuse(why, kDamaged, path + " cannot be read");
    }
    return Read(std::string(bytes.begin(), bytes.end()), out, why);
}

std::string FileName(const PlayerLevel& level) { return PlayerLevel::SafeFileName(level.title) + kExtension; }

std::string Code(const PlayerLevel& level) { return kCodePrefix + Base64::Encode(Deflate::Compress(Write(level))); }

bool CodeText(const std::string& code, std::string& text, std::string& why) {
    if (code.size() > kMaxCodeBytes) return Refuse(why, kTooLarge, "a level code of " + std::to_string(code.size()));
    std::string c;
    for (char ch : code)
        if (ch != ' ' && ch != '\n' && ch != '\r' && ch != '\t') c += ch;
    const std::string prefix = kCodePrefix;
    if (c.compare(0, prefix.size(), prefix) != 0) return Refuse(why, kDamaged, "not a level code");
    std::vector<uint8_t> packed;
    if (!Base64::Decode(c.substr(prefix.size()), packed)) return Refuse(why, kDamaged, "the code is not Base64");
    if (!Deflate::Decompress(packed, kMaxFileBytes, text)) return Refuse(why, kDamaged, "the code does not unpack");
    return true;
}

bool ReadCode(const std::string& code, PlayerLevel& out, std::string& why) {
    std::string text;
    return CodeText(code, text, why) && Read(text, out, why);
}
}  // namespace SharedLevelFile
