#include "platform/storage/SaveFacility.h"

#include <sodium.h>

#include <ctime>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/FileIO.h"

namespace fs = std::filesystem;

namespace {
// An enciphered record is the nonce, the ciphertext and the tag in that order: 24 + 100 + 16 = 140
// bytes for 100 bytes of JSON.
constexpr size_t kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Without it, two threads that both find no key could each create one, and records enciphered with
// the overwritten key could not be read again.
std::mutex g_keyMutex;

// Wipes the key copy when it leaves scope.
struct KeyBuffer {
    unsigned char bytes[kKeyBytes];
    // sodium_memzero is used because a plain memset just before the end of the object's life may
    // be optimized away.
    ~KeyBuffer() { sodium_memzero(bytes, sizeof bytes); }
};

bool SaveSodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char* Uchars(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
}  // namespace

// Slashes and dots are not allowed, so a name like "../x" cannot lead RecordPath out of the saves
// folder.
bool SaveFacility::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

// Does not check the name itself; Save and Load call IsValidName first.
std::string SaveFacility::RecordPath(const std::string& name) {
    return DataPaths::PersistentDataPath() + "/saves/" + name + ".dat";
}

// `key` must have room for kKeyBytes bytes and is written only on success. A key file of another
// length is treated like an unreadable one.
bool SaveFacility::LoadKey(unsigned char* key, std::string& why) {
    std::lock_guard lock(g_keyMutex);
    std::string path = DataPaths::SaveKeyPath();
    std::vector<uint8_t> stored;
    if (FileIO::ReadAllBytes(path, stored) && stored.size() == kKeyBytes) {
        std::copy(stored.begin(), stored.end(), key);
        sodium_memzero(stored.data(), stored.size());
        return true;
    }
    std::error_code ec;
    if (fs::exists(path, ec)) {
        // A damaged key cannot read old records anyway; keep it aside and start a new one.
        std::string aside = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        fs::rename(path, aside, ec);
        Debug::LogError("save key was unreadable; moved it aside to " + aside);
    }
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::vector<uint8_t> fresh(kKeyBytes);
    randombytes_buf(fresh.data(), fresh.size());
    bool ok = FileIO::WriteAllBytes(path, fresh, 0600);
    // The key is handed out only once it is on disk; otherwise a record could be enciphered with a
    // key that is lost when the process ends.
    if (ok) std::copy(fresh.begin(), fresh.end(), key);
    sodium_memzero(fresh.data(), fresh.size());
    if (!ok) why = "could not create the save key";
    return ok;
}

void SaveFacility::Save(const std::string& name, const std::string& json, bool encrypt, SaveHandler done) {
    auto finish = [&](SaveResult result, const std::string& message) {
        if (result == SaveResult::Error) Debug::LogError("save '" + name + "' failed: " + message);
        if (done) done(result, message);
    };
    if (!IsValidName(name)) return finish(SaveResult::Error, "invalid record name");
    if (json.empty()) return finish(SaveResult::EmptyData, "nothing to save");
    if (!nlohmann::json::accept(json)) return finish(SaveResult::Error, "data is not valid JSON");

    std::string path = RecordPath(name);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::vector<uint8_t> record;
    if (!encrypt) {
        record.assign(json.begin(), json.end());
    } else {
        KeyBuffer key;
        std::string why;
        if (!SaveSodiumReady()) return finish(SaveResult::Error, "cipher library unavailable");
        if (!LoadKey(key.bytes, why)) return finish(SaveResult::Error, why);
        record.resize(kNonceBytes + json.size() + kTagBytes);
        randombytes_buf(record.data(), kNonceBytes);
        unsigned long long cipherLength = 0;
        crypto_aead_xchacha20poly1305_ietf_encrypt(record.data() + kNonceBytes, &cipherLength, Uchars(json),
                                                   json.size(), Uchars(name), name.size(), nullptr, record.data(),
                                                   key.bytes);
        record.resize(kNonceBytes + cipherLength);
    }
    if (!FileIO::WriteAllBytes(path, record)) return finish(SaveResult::Error, "could not write the record");
    finish(SaveResult::Success, "");
}

void SaveFacility::Load(const std::string& name, bool encrypted, LoadHandler done) {
    auto finish = [&](SaveResult result, const std::string& message, std::string json) {
        if (result == SaveResult::Error) Debug::LogError("load '" + name + "' failed: " + message);
        if (done) done(result, message, std::move(json));
    };
    if (!IsValidName(name)) return finish(SaveResult::Error, "invalid record name", "");
    std::string path = RecordPath(name);
    if (!FileIO::Exists(path)) return finish(SaveResult::EmptyData, "no saved record", "");
    std::vector<uint8_t> record;
    if (!FileIO::ReadAllBytes(path, record)) return finish(SaveResult::Error, "could not read the record", "");

    std::string json;
    if (!encrypted) {
        json.assign(record.begin(), record.end());
    } else {
        if (record.size() < kNonceBytes + kTagBytes) return finish(SaveResult::Error, "record is truncated", "");
        KeyBuffer key;
        std::string why;
        if (!SaveSodiumReady()) return finish(SaveResult::Error, "cipher library unavailable", "");
        if (!LoadKey(key.bytes, why)) return finish(SaveResult::Error, why, "");
        json.resize(record.size() - kNonceBytes - kTagBytes);
        unsigned long long plainLength = 0;
        auto* plain = reinterpret_cast<unsigned char*>(json.data());
        if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain, &plainLength, nullptr, record.data() + kNonceBytes,
                                                       record.size() - kNonceBytes, Uchars(name), name.size(),
                                                       record.data(), key.bytes) != 0)
            return finish(SaveResult::Error, "record is damaged or was not written by this game", "");
        json.resize(plainLength);
    }
    if (!nlohmann::json::accept(json)) return finish(SaveResult::Error, "record is not valid JSON", "");
    finish(SaveResult::Success, "", std::move(json));
}
