#pragma once
/// Compression of small texts for sharing (zlib's deflate with its header and checksum).
#include <cstdint>
#include <string>
#include <vector>

class Deflate {
public:
    /// The bytes of text compressed at the best level.
    static std::vector<uint8_t> Compress(const std::string& text);
    /// Inflates bytes into out; false when they are damaged, or when they would grow past maxBytes (a small
    /// input may claim to unpack into gigabytes: it is stopped at the cap).
    static bool Decompress(const std::vector<uint8_t>& bytes, size_t maxBytes, std::string& out);
};
