#pragma once
/// A fingerprint of bytes (BLAKE2b, 32 bytes): equal fingerprints mean the same bytes went in, in the same pieces.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class Digest {
public:
    Digest();
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;
    /// Adds one piece; each piece is framed by its length, so ("ab", "c") and ("a", "bc") differ.
    Digest& Add(const void* data, size_t size);
    Digest& Add(const std::string& text) { return Add(text.data(), text.size()); }
    Digest& Add(const std::vector<unsigned char>& bytes) { return Add(bytes.data(), bytes.size()); }
    /// Adds a file's bytes as one piece; false when it cannot be read (a marker piece is added instead).
    bool AddFile(const std::string& path);
    /// The fingerprint as 64 hex digits; what is added after it is ignored.
    std::string Hex();

private:
    struct State;
    std::unique_ptr<State> _state;
};
