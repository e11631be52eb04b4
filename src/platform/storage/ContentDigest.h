#pragma once
/// Digests of content (level files, shared records): SHA-256, written as 64 lower-case hex digits.
#include <string>

class ContentDigest {
public:
    /// The SHA-256 of the bytes of text, as 64 lower-case hex digits.
    static std::string Sha256Hex(const std::string& text);
};
