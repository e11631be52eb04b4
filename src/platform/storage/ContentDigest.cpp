#include "platform/storage/ContentDigest.h"

#include <sodium.h>

std::string ContentDigest::Sha256Hex(const std::string& text) {
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(2 * sizeof hash);
    for (unsigned char b : hash) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}
