#include "playerlevels/PlayerLevelStore.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/Log.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/Keys.h"

namespace fs = std::filesystem;

namespace {
std::string RecordPath(const std::string& id) { return PlayerLevelStore::Folder() + "/" + id + ".json"; }

std::string NewId() {
    static const char* kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device rd;
    std::mt19937_64 rng(((uint64_t)rd() << 32) ^ rd() ^
                        (uint64_t)std::chrono::steady_clock::now().time_since_epoch().count());
    std::string id;
    for (int i = 0; i < 12; ++i) id += kDigits[rng() % 36];
    return id;
}

bool ReadRecord(const std::string& id, nlohmann::json& j, std::string& why) {
    std::string text;
    if (!FileIO::ReadAllText(RecordPath(id), text, PlayerLevelStore::kMaxRecordBytes)) {
        why = "it cannot be read";
        return false;
    }
    j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "it is damaged";
        return false;
    }
    return true;
}
}  // namespace

namespace PlayerLevelStore {
std::string Folder() { return DataPaths::FilesFolder() + "/levels"; }

bool IsValidId(const std::string& id) {
    if (id.empty() || id.size() > 32) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

std::vector<Entry> List() {
    std::vector<Entry> out;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(Folder(), ec)) {
        if (f.path().extension() != ".json") continue;
        std::string id = f.path().stem().string();
        if (!IsValidId(id)) continue;
        PlayerLevel level;
        nlohmann::json j;
        std::string why;
        if (!ReadRecord(id, j, why) || !PlayerLevel::FromJson(j, level, why)) {
            Debug::LogWarning("my level " + id + " is left out: " + why);
            continue;
        }
        long long saved = j.contains("saved") && j["saved"].is_number_integer() ? j["saved"].get<long long>() : 0;
        out.push_back({id, level.title, level.Digest(), level.proven, saved});
    }
    std::sort(out.begin(), out.end(),
              [](const Entry& a, const Entry& b) { return a.saved != b.saved ? a.saved > b.saved : a.id < b.id; });
    return out;
}

bool Load(const std::string& id, PlayerLevel& out, std::string& why) {
    if (!IsValidId(id)) {
        why = "no such level";
        return false;
    }
    nlohmann::json j;
    return ReadRecord(id, j, why) && PlayerLevel::FromJson(j, out, why);
}

bool Save(const PlayerLevel& level, std::string& id, std::string& why) {
    if (!id.empty() && !IsValidId(id)) {
        why = "the level's name in the store is not valid";
        return false;
    }
    std::string target = id;
    while (target.empty() || (id.empty() && FileIO::Exists(RecordPath(target)))) target = NewId();
    // The folder is made by the first save only: looking a level up (a refused import, a look at an empty My levels)
    // leaves the data folder as it was.
    std::error_code ec;
    fs::create_directories(Folder(), ec);
    if (ec) Debug::LogError("could not create " + Folder() + ": " + ec.message());
    nlohmann::ordered_json j = level.ToJson();
    j["saved"] =
        (long long)std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    if (!FileIO::WriteAllText(RecordPath(target), j.dump(1) + "\n")) {
        why = "the data folder cannot be written";
        return false;
    }
    id = target;
    return true;
}

bool Delete(const std::string& id) {
    if (!IsValidId(id)) return false;
    PlayerLevel level;
    std::string why;
    bool known = Load(id, level, why);
    std::error_code ec;
    fs::remove(PreviewPath(id), ec);
    fs::remove(RecordPath(id), ec);
    if (ec) {
        Debug::LogError("my level " + id + " cannot be removed: " + ec.message());
        return false;
    }
    if (known && FindDigest(level.Digest()).empty()) PlayerPrefs::DeleteKey(Keys::StarPlayerLevel(level.Digest()));
    return true;
}

std::string FindDigest(const std::string& digest) {
    for (auto& e : List())
        if (e.digest == digest) return e.id;
    return "";
}

std::string PreviewPath(const std::string& id) { return Folder() + "/" + id + ".jpg"; }

int BestStars(const std::string& digest) { return PlayerPrefs::GetInt(Keys::StarPlayerLevel(digest), 0); }

PlayedLevel::Request PlayRequest(const std::string& id, const PlayerLevel& level) {
    PlayedLevel::Request r;
    r.level = level.level;
    r.title = level.title;
    r.starsKey = Keys::StarPlayerLevel(level.Digest());
    r.previewPath = IsValidId(id) ? PreviewPath(id) : "";
    r.backScene = "MyLevels";
    return r;
}
}  // namespace PlayerLevelStore
