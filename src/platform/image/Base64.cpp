/*
 * Wraps libsodium's Base64 calls for whole buffers, starting the library on first use; a failed
 * start is logged and gives an empty result.
 */
#include "platform/image/Base64.h"

#include <sodium.h>

#include "platform/core/Log.h"

namespace {
bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    if (!ready) Debug::LogError("cipher library failed to start; Base64 is unavailable");
    return ready;
}
constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    if (!SodiumReady()) return {};
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kVariant);
    text.resize(text.size() - 1);  // the terminating NUL counted by encoded_len
    return text;
}

bool Base64::Decode(const std::string& text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (!SodiumReady()) return false;
    if (text.size() % 4 != 0) return false;
    if (text.empty()) return true;
    // Upper limit of three bytes per four characters: 8 characters with one "=" reserve 6 bytes
    // and yield 5.
    bytes.resize(text.size() / 4 * 3);
    size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, sodium can report success after stopping at a foreign character, so
    // end must also have reached the end of the text.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end, kVariant) !=
            0 ||
        end != text.data() + text.size()) {
        bytes.clear();
        return false;
    }
    bytes.resize(length);
    return true;
}
