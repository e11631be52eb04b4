#include "platform/storage/Deflate.h"

#include <zlib.h>

std::vector<uint8_t> Deflate::Compress(const std::string& text) {
    uLongf size = compressBound((uLong)text.size());
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), (uLong)text.size(),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

bool Deflate::Decompress(const std::vector<uint8_t>& bytes, size_t maxBytes, std::string& out) {
    out.clear();
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(bytes.data());
    z.avail_in = (uInt)bytes.size();
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - z.avail_out);
        if (out.size() > maxBytes) {
            rc = Z_BUF_ERROR;
            break;
        }
        // No progress with input left means the stream is cut short.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            rc = Z_DATA_ERROR;
            break;
        }
    }
    bool ok = rc == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!ok) out.clear();
    return ok;
}
