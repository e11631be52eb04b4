#pragma once
/// Standard Base64 text (RFC 4648 alphabet, "=" padding, one line) for binary data.
#include <cstdint>
#include <string>
#include <vector>

class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    /// Strict: rejects whitespace, characters outside the alphabet, missing or misplaced padding and
    /// trailing text. False leaves `bytes` empty.
    static bool Decode(const std::string& text, std::vector<uint8_t>& bytes);
};
