#include "platform/storage/Digest.h"

#include <sodium.h>

#include <cstdint>
#include <cstdio>
#include <string>

struct Digest::State {
    crypto_generichash_state hash;
    bool done = false;
    std::string hex;  // the fingerprint, once taken
};

namespace {
void Feed(crypto_generichash_state& h, const void* data, size_t size) {
    if (size) crypto_generichash_update(&h, static_cast<const unsigned char*>(data), size);
}

void Frame(crypto_generichash_state& h, char tag, uint64_t size) {
    unsigned char head[9] = {(unsigned char)tag};
    for (int i = 0; i < 8; ++i) head[1 + i] = (unsigned char)(size >> (8 * i));
    Feed(h, head, sizeof head);
}
}  // namespace

Digest::Digest() : _state(std::make_unique<State>()) {
    // sodium_init only picks the fastest code for this processor; every choice gives the same fingerprint.
    static const bool started = sodium_init() >= 0;
    (void)started;
    crypto_generichash_init(&_state->hash, nullptr, 0, crypto_generichash_BYTES);
}

Digest::~Digest() = default;

Digest& Digest::Add(const void* data, size_t size) {
    if (_state->done) return *this;
    Frame(_state->hash, 'b', size);
    Feed(_state->hash, data, size);
    return *this;
}

bool Digest::AddFile(const std::string& path) {
    if (_state->done) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        Frame(_state->hash, 'x', 0);
        return false;
    }
    // The length goes after the bytes here: a file is read once, in chunks, without asking its size first.
    unsigned char buf[1 << 16];
    uint64_t total = 0;
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        Feed(_state->hash, buf, n);
        total += n;
    }
    const bool ok = !std::ferror(f);
    std::fclose(f);
    Frame(_state->hash, ok ? 'f' : 'x', total);
    return ok;
}

std::string Digest::Hex() {
    if (_state->done) return _state->hex;
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash_final(&_state->hash, out, sizeof out);
    _state->done = true;
    char hex[2 * sizeof out + 1];
    for (size_t i = 0; i < sizeof out; ++i) std::snprintf(hex + 2 * i, 3, "%02x", out[i]);
    _state->hex.assign(hex, 2 * sizeof out);
    return _state->hex;
}
