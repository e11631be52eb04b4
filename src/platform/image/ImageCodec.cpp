#include "platform/image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace {
// An SDL stream that appends to a byte vector, so encoders can write straight to memory.
struct GrowingBuffer {
    // Not owned: the vector must outlive the stream, which Encode ensures by keeping both on its
    // stack.
    std::vector<uint8_t>* bytes;
    // May lie past the end of the vector after a seek; the next write then grows the vector over
    // the gap with zeros.
    size_t position = 0;
};

GrowingBuffer* BufferOf(SDL_RWops* rw) { return static_cast<GrowingBuffer*>(rw->hidden.unknown.data1); }

Sint64 BufferSize(SDL_RWops* rw) { return static_cast<Sint64>(BufferOf(rw)->bytes->size()); }

Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    GrowingBuffer* b = BufferOf(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(b->position)
                                          : static_cast<Sint64>(b->bytes->size());
    // A failed seek returns -1 and leaves the position where it was.
    if (base + offset < 0) return SDL_SetError("seek before start");
    b->position = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(b->position);
}

size_t BufferRead(SDL_RWops* rw, void* ptr, size_t size, size_t count) {
    GrowingBuffer* b = BufferOf(rw);
    // A size of 0 would divide by zero below, and a position past the end would wrap the unsigned
    // subtraction.
    if (size == 0 || b->position >= b->bytes->size()) return 0;
    // Only whole items are read: with 10 bytes left and items of 4, at most 2 items are copied and
    // 2 bytes stay unread.
    size_t n = std::min(count, (b->bytes->size() - b->position) / size);
    std::memcpy(ptr, b->bytes->data() + b->position, n * size);
    b->position += n * size;
    return n;
}

size_t BufferWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t count) {
    GrowingBuffer* b = BufferOf(rw);
    size_t total = size * count;
    // Grows only for the part past the end: 4 bytes written at position 6 of an 8-byte vector make
    // it 10 long, so an encoder can seek back and patch earlier bytes.
    if (b->position + total > b->bytes->size()) b->bytes->resize(b->position + total);
    if (total) std::memcpy(b->bytes->data() + b->position, ptr, total);
    b->position += total;
    return count;
}

int BufferClose(SDL_RWops* rw) {
    // Frees only the stream object; the vector stays, as Encode returns it after the close.
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* OpenGrowingBuffer(GrowingBuffer& buffer) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = BufferSize;
    rw->seek = BufferSeek;
    rw->read = BufferRead;
    rw->write = BufferWrite;
    rw->close = BufferClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &buffer;
    return rw;
}

// Copies the image into a top-down RGBA surface, the row order the file formats use.
SDL_Surface* ToSurface(const Image& image) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Image rows are tightly packed, while surface rows are pitch bytes apart and may carry
    // padding, so rows are copied one by one. In an image 3 rows high, surface row 0 takes image
    // row 2.
    const size_t rowBytes = static_cast<size_t>(image.Width()) * 4;
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    image.Data().data() + static_cast<size_t>(image.Height() - 1 - y) * rowBytes, rowBytes);
    return s;
}

// Save takes the surface and the stream and returns 0 on success. It must close the stream even
// when it fails, as nothing here does so afterwards.
template <typename Save>
std::vector<uint8_t> Encode(const Image& image, const char* format, Save save) {
    std::vector<uint8_t> bytes;
    if (image.Empty()) {
        Debug::LogError(std::string("cannot encode an empty image as ") + format);
        return bytes;
    }
    SDL_Surface* surface = ToSurface(image);
    GrowingBuffer buffer{&bytes};
    SDL_RWops* rw = surface ? OpenGrowingBuffer(buffer) : nullptr;
    int rc = rw ? save(surface, rw) : -1;  // the saver closes the stream
    if (rc != 0) {
        Debug::LogError(std::string("could not encode ") + format + ": " + SDL_GetError());
        // A save that fails midway may have written some bytes; clearing them keeps the rule that
        // an empty result means failure.
        bytes.clear();
    }
    SDL_FreeSurface(surface);
    return bytes;
}
}  // namespace

namespace {
// One flag per thread, so a quiet decode on a worker does not silence errors of another thread.
thread_local bool t_quiet = false;
void DecodeError(const std::string& m) {
    if (!t_quiet) Debug::LogError(m);
}
}  // namespace

bool ImageCodec::DecodeQuiet(const std::vector<uint8_t>& bytes, Image& out, int maxSide) {
    t_quiet = true;
    bool ok = Decode(bytes, out, maxSide);
    t_quiet = false;
    return ok;
}

void ImageCodec::ReleaseThreadState() { SDL_TLSCleanup(); }

namespace {
// Reads n bytes, high byte first: 0x01 0x02 gives 258. More than 4 bytes would push the first ones
// out of the result.
uint32_t BigEndian(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | p[i];
    return v;
}

bool PngSize(const std::vector<uint8_t>& b, int& w, int& h) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The decoder takes the size from the first chunk, which must be IHDR: 8 + 4 length + 4 type + 8.
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0 || std::memcmp(b.data() + 12, "IHDR", 4) != 0)
        return false;
    uint32_t width = BigEndian(&b[16], 4), height = BigEndian(&b[20], 4);
    // Larger values would turn negative in the cast to int.
    if (width > INT32_MAX || height > INT32_MAX) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

// The decoder does not notice a stream that ends early and can loop for ever on what is left in its
// buffer: every chunk up to IEND must lie inside the data.
bool PngChunksInside(const std::vector<uint8_t>& b) {
    // Starts behind the 8-byte signature. Each chunk takes 12 bytes besides its data: length, type
    // and checksum.
    size_t at = 8;
    while (at + 12 <= b.size()) {
        uint32_t length = BigEndian(&b[at], 4);
        // The loop condition keeps this subtraction from wrapping; adding length to the offset
        // instead could overflow where size_t has 32 bits.
        if (length > 0x7FFFFFFFu || length > b.size() - at - 12) return false;
        if (std::memcmp(&b[at + 4], "IEND", 4) == 0) return true;
        // An IHDR of 13 data bytes moves the offset from 8 to 33.
        at += 12 + length;
    }
    return false;
}

// Walks the markers up to the first start-of-frame, as the decoder does; scan data before it is junk.
bool JpegSize(const std::vector<uint8_t>& b, int& w, int& h) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 1 < b.size()) {
        if (b[i] != 0xFF) return false;
        uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || i + 2 > b.size()) return false;
        size_t length = BigEndian(&b[i], 2);
        if (length < 2 || i + length > b.size()) return false;
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7) return false;
            h = static_cast<int>(BigEndian(&b[i + 3], 2));
            w = static_cast<int>(BigEndian(&b[i + 5], 2));
            return true;
        }
        i += length;
    }
    return false;
}

// The decoder's rows turned bottom-up into RGBA in one pass, for the two layouts pictures decode to (RGB, and RGBA
// in its byte order): a converted copy of a full-window picture first took as long as its own decoding. False for
// any other layout, and for a colour key, which SDL's conversion turns into alpha.
bool FlipInto(SDL_Surface* s, Image& out) {
    const Uint32 format = s->format->format;
    if ((format != SDL_PIXELFORMAT_RGB24 && format != SDL_PIXELFORMAT_RGBA32) || SDL_HasColorKey(s)) return false;
    Image image(s->w, s->h);
    if (image.Empty() || SDL_LockSurface(s) != 0) return false;
    const size_t w = static_cast<size_t>(s->w);
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* from = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        uint8_t* to = image.Data().data() + static_cast<size_t>(s->h - 1 - y) * w * 4;
        if (format == SDL_PIXELFORMAT_RGBA32) {
            std::memcpy(to, from, w * 4);
            continue;
        }
        for (size_t x = 0; x < w; ++x, from += 3, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
    }
    SDL_UnlockSurface(s);
    out = std::move(image);
    return true;
}
}  // namespace

bool ImageCodec::ReadSize(const std::vector<uint8_t>& bytes, int& width, int& height, bool& isPng) {
    // Neither parser writes the size unless it succeeds, so a failure leaves both at 0.
    width = height = 0;
    isPng = PngSize(bytes, width, height);
    return isPng || JpegSize(bytes, width, height);
}

bool ImageCodec::Decode(const std::vector<uint8_t>& bytes, Image& out, int maxSide) {
    out = Image();
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        DecodeError("could not decode image: " + std::string(bytes.empty() ? "no data" : "too large"));
        return false;
    }
    int w = 0, h = 0;
    bool png = false;
    if (!ReadSize(bytes, w, h, png)) {
        DecodeError("could not decode image: not a PNG or JPEG file");
        return false;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        DecodeError("could not decode image: it declares " + std::to_string(w) + " x " + std::to_string(h) +
                    " pixels, outside 1 to " + std::to_string(maxSide) + " a side");
        return false;
    }
    if (png && !PngChunksInside(bytes)) {
        DecodeError("could not decode image: the PNG file is cut short");
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, png ? "PNG" : "JPG") : nullptr;
    // The decoder must have kept to the size the header declared.
    if (loaded && (loaded->w != w || loaded->h != h)) {
        SDL_FreeSurface(loaded);
        loaded = nullptr;
        SDL_SetError("the decoded size differs from the header");
    }
    if (loaded && FlipInto(loaded, out)) {
        SDL_FreeSurface(loaded);
        return true;
    }
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        DecodeError(std::string("could not decode image: ") + SDL_GetError());
        return false;
    }
    Image image(rgba->w, rgba->h);
    bool ok = !image.Empty() && SDL_LockSurface(rgba) == 0;
    if (ok) {
        const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(
                image.Data().data() + static_cast<size_t>(rgba->h - 1 - y) * rowBytes,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                rowBytes);
        SDL_UnlockSurface(rgba);
        out = std::move(image);
    } else {
        DecodeError("could not decode image: unusable size");
    }
    SDL_FreeSurface(rgba);
    return ok;
}

std::vector<uint8_t> ImageCodec::EncodePNG(const Image& image) {
    // The final 1 closes the stream, as Encode requires of its saver.
    return Encode(image, "PNG", [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::vector<uint8_t> ImageCodec::EncodeArtPNG(const Image& image) {
    if (image.Empty()) {
        Debug::LogError("cannot encode an empty image as PNG");
        return {};
    }
    const size_t w = static_cast<size_t>(image.Width()), h = static_cast<size_t>(image.Height());
    const std::vector<uint8_t>& px = image.Data();
    bool opaque = true;
    for (size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
    const size_t channels = opaque ? 3 : 4, rowBytes = 1 + w * channels;
    std::vector<uint8_t> rows(rowBytes * h);
    for (size_t y = 0; y < h; ++y) {
        uint8_t* to = rows.data() + y * rowBytes;
        *to++ = 0;                                              // filter: none
        const uint8_t* from = px.data() + (h - 1 - y) * w * 4;  // the file's rows run top-down
        for (size_t x = 0; x < w; ++x, from += 4, to += channels) std::memcpy(to, from, channels);
    }
    uLongf deflatedBytes = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> deflated(deflatedBytes);
    if (compress2(deflated.data(), &deflatedBytes, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        Debug::LogError("could not encode PNG: the rows did not deflate");
        return {};
    }
    deflated.resize(deflatedBytes);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto put32 = [&png](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<uint8_t>(v >> shift));
    };
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        put32(static_cast<uint32_t>(data.size()));
        const size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        put32(static_cast<uint32_t>(crc32_z(0, png.data() + start, png.size() - start)));
    };
    std::vector<uint8_t> header;
    for (uint32_t v : {static_cast<uint32_t>(w), static_cast<uint32_t>(h)})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(v >> shift));
    // 8 bits a channel, RGB (2) or RGBA (6), deflate, adaptive filtering (each row says none), no interlace.
    header.insert(header.end(), {8, static_cast<uint8_t>(opaque ? 2 : 6), 0, 0, 0});
    chunk("IHDR", header);
    chunk("IDAT", deflated);
    chunk("IEND", {});
    return png;
}

std::vector<uint8_t> ImageCodec::EncodeJPG(const Image& image, int quality) {
    // Out-of-range values are pulled in: 0 becomes 1 and 250 becomes 100.
    int q = std::clamp(quality, 1, 100);
    return Encode(image, "JPEG", [q](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, q); });
}
