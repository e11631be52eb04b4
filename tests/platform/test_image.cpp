#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/image/Base64.h"
#include "platform/image/ColorText.h"
#include "platform/image/Image.h"
#include "platform/image/ImageCodec.h"

namespace {
// Copies by length, so zero bytes inside a std::string are kept. A plain C string is turned into a
// std::string first and ends at its first zero.
std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

void ExpectNear(Color actual, Color expected, float tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// A picture whose every pixel differs, so flipped or shifted rows show.
Image Gradient(int w, int h) {
    // Red grows with x and green with y, and alpha alternates between 1 and 0.5 like a chessboard,
    // so partly transparent pixels are covered too.
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y, {x / float(w), y / float(h), 0.25f, (x + y) % 2 ? 1.0f : 0.5f});
    return image;
}

TEST(Base64Test, Rfc4648VectorsRoundTrip) {
    // Lengths 0 to 6 cover both kinds of padding twice: one byte over a group of three ends in two
    // equals signs, two bytes over end in one.
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        // Starts with a stray byte, so a decoder that appends instead of replacing is caught, also
        // for the empty text.
        std::vector<uint8_t> back{9};
        EXPECT_TRUE(Base64::Decode(encoded, back));
        EXPECT_EQ(back, Bytes(plain));
    }
}

TEST(Base64Test, RejectsAnythingButOneStrictLine) {
    // These break the length, the place or amount of padding, the alphabet, or the ban on white
    // space and on anything after the padding. "Zh==" is subtler: it holds the same byte as
    // "Zg==", but the bits left over in its second character are not zero, so one value would have
    // two spellings.
    for (const char* bad : {"Zg", "Zg=", "Zg===", "Z===", "Zm9=v", "=Zm9", "Zm9v====", "Zh==", "Zm9v\n", " Zm9v",
                            "Zm 9v", "Zm9v-_==", "Zm9v*A==", "Zm9vYg==Zm9v", "Zm9vYg==\n"}) {
        SCOPED_TRACE(bad);
        std::vector<uint8_t> out{1};
        EXPECT_FALSE(Base64::Decode(bad, out));
        EXPECT_TRUE(out.empty());
    }
    std::vector<uint8_t> out;
    // The length is passed because a C string would end after "Zm9v", which is valid. Eight
    // characters are also a whole number of groups, so the zero byte itself has to be refused.
    EXPECT_FALSE(Base64::Decode(std::string("Zm9v\0AAA", 8), out)) << "an embedded NUL is not the end";
}

TEST(ImageCodecTest, PngSurvivesBase64TextExactly) {
    // Width and height differ and are both odd, so swapped sides or a wrong row length cannot go
    // unnoticed. PNG is lossless, hence the exact comparison of the data.
    Image original = Gradient(7, 5);
    std::string text = Base64::Encode(ImageCodec::EncodePNG(original));
    ASSERT_FALSE(text.empty());
    std::vector<uint8_t> png;
    ASSERT_TRUE(Base64::Decode(text, png));
    Image back;
    ASSERT_TRUE(ImageCodec::Decode(png, back));
    ASSERT_EQ(back.Width(), 7);
    ASSERT_EQ(back.Height(), 5);
    EXPECT_EQ(back.Data(), original.Data());
}

TEST(ImageCodecTest, FileTopRowBecomesTheTopRow) {
    // A 1x2 PNG written straight from a top-down SDL surface: red on top, blue below.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    std::memcpy(s->pixels, red, 4);
    // The second row starts at the pitch and not at four bytes, since SDL may pad its rows.
    std::memcpy(static_cast<uint8_t*>(s->pixels) + s->pitch, blue, 4);
    std::vector<uint8_t> png(4096);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The last argument keeps the stream open after saving, because its position is needed to
    // learn how many of the 4096 bytes were written.
    ASSERT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
    png.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);

    Image image;
    ASSERT_TRUE(ImageCodec::Decode(png, image));
    // Row 1 is the upper row of the image, so the red row that came first in the file is expected
    // there.
    EXPECT_EQ(image.GetPixel(0, 1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(image.GetPixel(0, 0), (Color{0, 0, 1, 1}));
}

namespace {
// A PNG of a top-down surface, as SDL_image writes it.
std::vector<uint8_t> SavedPng(SDL_Surface* s) {
    std::vector<uint8_t> png(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0) << SDL_GetError();
    png.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return png;
}

SDL_Surface* Painted(int w, int h, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    if (s->format->palette) {
        SDL_Color colours[4] = {{200, 30, 10, 255}, {10, 120, 220, 255}, {250, 250, 240, 255}, {0, 0, 0, 255}};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 4);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 px = s->format->palette ? Uint32((x + 2 * y) % 4)
                                           : SDL_MapRGBA(s->format, Uint8(x * 255 / w), Uint8(y * 255 / h), 64,
                                                         Uint8((x + y) % 2 ? 255 : 128));
            std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel, &px,
                        s->format->BytesPerPixel);
        }
    return s;
}

uint32_t Crc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// The same PNG with a tRNS chunk after its header: the colour (r, g, b) is transparent.
std::vector<uint8_t> WithTransparentColour(std::vector<uint8_t> png, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> chunk = {0, 0, 0, 6, 't', 'R', 'N', 'S', 0, r, 0, g, 0, b};
    uint32_t crc = Crc(chunk.data() + 4, chunk.size() - 4);
    for (int i = 3; i >= 0; --i) chunk.push_back(uint8_t(crc >> (8 * i)));
    png.insert(png.begin() + 8 + 25, chunk.begin(), chunk.end());  // past the signature and IHDR
    return png;
}

// What SDL's own conversion of the decoded picture to RGBA gives, rows turned bottom-up.
Image SdlConversion(const std::vector<uint8_t>& bytes) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.Data().data() + size_t(rgba->h - 1 - y) * rgba->w * 4,
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}
}  // namespace

// Whatever layout a file decodes to, the picture reads as SDL's own conversion of it to RGBA, bottom row first.
TEST(ImageCodecTest, EveryLayoutAFileDecodesToReadsAsSdlsOwnConversion) {
    const std::vector<uint8_t> rgb = SavedPng(Painted(9, 5, SDL_PIXELFORMAT_RGB24));
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"RGB", rgb},
        {"RGBA", SavedPng(Painted(9, 5, SDL_PIXELFORMAT_RGBA32))},
        {"a palette", SavedPng(Painted(9, 5, SDL_PIXELFORMAT_INDEX8))},
        {"RGB with a transparent colour", WithTransparentColour(rgb, 0, 0, 64)},
        {"JPEG", ImageCodec::EncodeJPG(Gradient(9, 5), 90)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image got;
        ASSERT_TRUE(ImageCodec::Decode(c.bytes, got));
        Image want = SdlConversion(c.bytes);
        ASSERT_EQ(got.Width(), want.Width());
        ASSERT_EQ(got.Height(), want.Height());
        EXPECT_EQ(got.Data(), want.Data());
    }
}

// Packed art is written again to decode fast: it must decode to exactly the picture it was made from, and an
// opaque one as RGB, the layout that decodes without an alpha channel to carry.
TEST(ImageCodecTest, ArtPngsDecodeToThePictureTheyWereMadeFrom) {
    Image opaque(7, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) opaque.SetPixel(x, y, {x / 7.0f, y / 4.0f, 0.5f, 1});
    const struct {
        const char* what;
        Image picture;
        uint8_t colourType;
    } cases[] = {
        {"opaque", opaque, 2},
        {"with alpha", Gradient(9, 5), 6},
        {"one clear pixel", Image(1, 1), 6},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> png = ImageCodec::EncodeArtPNG(c.picture);
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png[25], c.colourType);
        Image back;
        ASSERT_TRUE(ImageCodec::Decode(png, back));
        ASSERT_EQ(back.Width(), c.picture.Width());
        ASSERT_EQ(back.Height(), c.picture.Height());
        EXPECT_EQ(back.Data(), c.picture.Data());
    }
    Debug::SetEcho(false);
    EXPECT_TRUE(ImageCodec::EncodeArtPNG(Image()).empty());
    Debug::SetEcho(true);
}

TEST(ImageCodecTest, JpegKeepsSizeAndApproximateColours) {
    Image original(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            original.SetPixel(x, y, y < 150 ? Color{0.9f, 0.2f, 0.1f} : Color{0.1f, 0.3f, 0.8f});
    // JPEG loses detail, most of all along the colour edge at y = 150. The points compared below
    // lie at least 90 rows from it, two in each half.
    std::vector<uint8_t> jpeg = ImageCodec::EncodeJPG(original, 90);
    ASSERT_GT(jpeg.size(), 2u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    Image back;
    ASSERT_TRUE(ImageCodec::Decode(jpeg, back));
    ASSERT_EQ(back.Width(), 300);
    ASSERT_EQ(back.Height(), 300);
    for (auto [x, y] : {std::pair{10, 10}, std::pair{150, 60}, std::pair{290, 240}, std::pair{40, 290}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        ExpectNear(back.GetPixel(x, y), original.GetPixel(x, y), 0.05f);  // bottom stays bottom
    }
}

TEST(ImageCodecTest, JunkIsRefusedWithALogLine) {
    Debug::SetEcho(false);
    // The last text is a correct PNG signature followed by the length and name of the header
    // chunk, 16 bytes in all, with none of the 13 bytes it promises. Its length is given because
    // it holds zeros.
    for (const std::string& junk :
         {std::string(), std::string("not an image at all"), std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}) {
        Debug::ClearCaptured();
        // Holds a picture beforehand, so the check for an empty image proves that a failed decode
        // clears its output.
        Image out = Gradient(2, 2);
        EXPECT_FALSE(ImageCodec::Decode(Bytes(junk), out));
        EXPECT_TRUE(out.Empty());
        EXPECT_TRUE(Debug::Contains("could not decode image"));
    }
    Debug::SetEcho(true);
}

namespace {
// The checksum PNG uses for its chunks, worked out bit by bit: it starts from all ones, shifts to
// the right and is inverted at the end.
uint32_t Crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}
// Writes the lowest n bytes of v with the highest first, the order PNG and JPEG use: 65500 in two
// bytes becomes FF DC. The bytes must already exist, as the vector is not grown.
void PutBig(std::vector<uint8_t>& b, size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * (n - 1 - i)));
}
// A real PNG whose header is rewritten to declare w x h, with a correct checksum, as a hostile file would.
std::vector<uint8_t> PngDeclaring(uint32_t w, uint32_t h) {
    std::vector<uint8_t> png = ImageCodec::EncodePNG(Gradient(64, 64));
    PutBig(png, 16, w, 4);
    PutBig(png, 20, h, 4);
    // Must come after both sizes are written. The checksum covers the chunk's 4-byte name at
    // offset 12 and its 13 bytes of data, 17 in all, and is stored right behind them at 29. With a
    // stale one, a decoder could refuse the file for its checksum and not for its size.
    PutBig(png, 29, Crc32(&png[12], 17), 4);
    return png;
}
// Opened as binary so that no byte is translated. A file that cannot be opened gives an empty
// vector, not an exception.
std::vector<uint8_t> FileBytes(const std::string& inSource) {
    std::ifstream in(std::string(BRIMLY_SOURCE_DIR) + "/" + inSource, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Takes a copy and cuts its end off, so the header still declares the full size.
std::vector<uint8_t> Half(std::vector<uint8_t> b) {
    b.resize(b.size() / 2);
    return b;
}
// A real JPEG whose start-of-frame declares w x h.
std::vector<uint8_t> JpegDeclaring(uint16_t w, uint16_t h) {
    std::vector<uint8_t> jpg = ImageCodec::EncodeJPG(Gradient(64, 64), 80);
    // Starts behind the opening marker and looks for a baseline (C0) or progressive (C2) frame
    // header. Two bytes of marker, two of length and one of precision put the height at offset 5
    // and the width at 7. The loop bound keeps both inside the data.
    for (size_t i = 2; i + 9 < jpg.size(); ++i)
        if (jpg[i] == 0xFF && (jpg[i + 1] == 0xC0 || jpg[i + 1] == 0xC2)) {
            PutBig(jpg, i + 5, h, 2);
            PutBig(jpg, i + 7, w, 2);
            break;
        }
    return jpg;
}
}  // namespace

// The declared size is checked before anything is decoded, against the cap of the picture's use.
TEST(ImageCodecTest, APictureDeclaringMoreThanItsUseAllowsIsRefusedUnread) {
    Debug::SetEcho(false);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int maxSide;
        bool decodes;
    };
    // A cap belongs to the use and not to the file: the PNG one pixel wider than a preview may be
    // is refused as a preview and accepted as a sprite. A side of exactly the cap is still
    // allowed. 2^31 is there because it turns negative in a signed 32-bit integer.
    const Case cases[] = {
        {"PNG of 65535 x 65535", PngDeclaring(65535, 65535), ImageCodec::kBackgroundMaxSide, false},
        {"PNG of 2^31 x 1", PngDeclaring(0x80000000u, 1), ImageCodec::kBackgroundMaxSide, false},
        {"PNG of 0 x 64", PngDeclaring(0, 64), ImageCodec::kBackgroundMaxSide, false},
        {"JPEG of 65500 x 65500", JpegDeclaring(65500, 65500), ImageCodec::kBackgroundMaxSide, false},
        {"JPEG of 64 x 0", JpegDeclaring(64, 0), ImageCodec::kBackgroundMaxSide, false},
        {"preview one pixel over", ImageCodec::EncodePNG(Gradient(ImageCodec::kPreviewMaxSide + 1, 2)),
         ImageCodec::kPreviewMaxSide, false},
        {"preview at the cap", ImageCodec::EncodeJPG(Gradient(ImageCodec::kPreviewMaxSide, 2), 80),
         ImageCodec::kPreviewMaxSide, true},
        {"the same as a pencil", ImageCodec::EncodePNG(Gradient(ImageCodec::kPreviewMaxSide + 1, 2)),
         ImageCodec::kSpriteMaxSide, true},
        {"a BMP", Bytes("BM" + std::string(60, '\0')), ImageCodec::kBackgroundMaxSide, false},
        // Found by fuzzing: its chunks run past the end, and the decoder looped for ever on its buffer.
        {"PNG cut short", FileBytes("tests/fuzz/corpus/picture_text/cut-short-loops.png"),
         ImageCodec::kBackgroundMaxSide, false},
        {"PNG cut in half", Half(ImageCodec::EncodePNG(Gradient(64, 64))), ImageCodec::kBackgroundMaxSide, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::ClearCaptured();
        Image out;
        EXPECT_EQ(ImageCodec::Decode(c.bytes, out, c.maxSide), c.decodes);
        EXPECT_EQ(out.Empty(), !c.decodes);
        if (!c.decodes) {
            EXPECT_TRUE(Debug::Contains("could not decode image"));
        }
    }
    Debug::SetEcho(true);
}

TEST(ImageTest, BilinearSamplingUsesTexelCentresFromLowerLeft) {
    Image image(2, 2);
    // One corner is fully transparent, so the average of all four has alpha 3/4 = 0.75 and shows
    // that alpha is blended like the colours.
    const Color lowerLeft{1, 0, 0, 1}, lowerRight{0, 1, 0, 1}, upperLeft{0, 0, 1, 1}, upperRight{1, 1, 1, 0};
    image.SetPixel(0, 0, lowerLeft);
    image.SetPixel(1, 0, lowerRight);
    image.SetPixel(0, 1, upperLeft);
    image.SetPixel(1, 1, upperRight);
    struct Case {
        float u, v;
        Color expected;
    };
    // With two texels a side, the centres lie at 0.25 and 0.75. Anything outside them takes the
    // nearest edge texel, so (0, 0) is pure lowerLeft, and (0.5, 0) blends the two lower texels
    // without touching the upper row.
    const Case cases[] = {
        {0, 0, lowerLeft},
        {1, 0, lowerRight},
        {0, 1, upperLeft},
        {1, 1, upperRight},
        {0.25f, 0.25f, lowerLeft},  // a texel centre
        {0.5f, 0.5f, {0.5f, 0.5f, 0.5f, 0.75f}},
        {0.5f, 0, {0.5f, 0.5f, 0, 1}},
        {-3, 7, upperLeft},  // clamped to the edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << "," << c.v);
        ExpectNear(image.GetPixelBilinear(c.u, c.v), c.expected, 1e-6f);
    }
}

TEST(ColorTextTest, HexOutRoundsHalvesToEvenAndClamps) {
    // 0.5 * 255 is 127.5 and goes to the even 128, hex 80, while 0.25 * 255 = 63.75 becomes 64,
    // hex 40. Values outside 0..1 are clamped, and a channel that is not a number is written as
    // 00.
    const std::pair<Color, const char*> cases[] = {{{1, 0.5f, 0}, "#FF8000"},
                                                   {{0.5f, 0.5f, 0.5f}, "#808080"},
                                                   {{-0.2f, 1.3f, 0}, "#00FF00"},
                                                   {{0.25f, 0.75f, 1 / 255.f}, "#40BF01"},
                                                   {{NAN, 0, 1}, "#0000FF"}};
    for (auto [color, hex] : cases) EXPECT_EQ(ColorText::ToHexRGB(color), hex);
    EXPECT_EQ(ColorText::ToHexRGBA({1, 0, 0, 0.5f}), "#FF000080");
}

TEST(ColorTextTest, ParsesHtmlFormsAndNames) {
    // A short form doubles each digit, so 8 means 88, which is 136. Without alpha digits the
    // colour is opaque, and letter case does not matter. The name darkblue stands for a blue of
    // 160 here, where CSS has 139.
    const std::pair<const char*, Color> accepted[] = {
        {"#F80", {1, 136 / 255.f, 0, 1}},
        {"#f808", {1, 136 / 255.f, 0, 136 / 255.f}},
        {"#28BEF3", {40 / 255.f, 190 / 255.f, 243 / 255.f, 1}},
        {"#28bef380", {40 / 255.f, 190 / 255.f, 243 / 255.f, 128 / 255.f}},
        {"red", {1, 0, 0, 1}},
        {"LightBlue", {173 / 255.f, 216 / 255.f, 230 / 255.f, 1}},
        {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
        {"MAGENTA", {1, 0, 1, 1}},
        {"darkblue", {0, 0, 160 / 255.f, 1}},
        {"orange", {1, 165 / 255.f, 0, 1}}};
    for (auto [text, expected] : accepted) {
        SCOPED_TRACE(text);
        Color c{0.3f, 0.3f, 0.3f, 0.3f};
        EXPECT_TRUE(ColorText::TryParseHtmlString(text, c));
        ExpectNear(c, expected, 1e-6f);
    }
    for (const char* text : {"#12345", "", "28BEF3", "#", "#GG0000", "#28BEF3 ", " red", "reddish", "#+1234"}) {
        SCOPED_TRACE(text);
        // An odd starting colour, so the comparison below can tell that a refused text leaves the
        // caller's colour as it was. The Base64 and image decoders empty their output instead.
        Color c{0.3f, 0.3f, 0.3f, 0.3f};
        EXPECT_FALSE(ColorText::TryParseHtmlString(text, c));
        EXPECT_EQ(c, (Color{0.3f, 0.3f, 0.3f, 0.3f}));
    }
}
}  // namespace
