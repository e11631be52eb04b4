/*
 * Converts Color values to hex text and reads colours back from text. Output goes through
 * ChannelByte and Hex; input goes through TryParseHtmlString, which treats text starting with "#"
 * as hex digits and looks anything else up in kNames. FromHex wraps that parser and supplies a
 * fallback colour with a warning.
 */
#include "platform/image/ColorText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/core/Log.h"

namespace {
int ChannelByte(float c) {
    // std::clamp lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(c)) return 0;
    // 0.5 gives 127.5, which the default rounding mode takes to the even 128, written as 80.
    return static_cast<int>(std::nearbyint(std::clamp(static_cast<double>(c), 0.0, 1.0) * 255.0));
}

std::string Hex(Color c, bool withAlpha) {
    // Room for "#", eight digits and the terminating NUL.
    char text[10];
    if (withAlpha)
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b),
                      ChannelByte(c.a));
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X", ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b));
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    std::string_view name;
    Color color;
};
constexpr float k(int byte) { return static_cast<float>(byte) / 255.0f; }
// Names must be lower case here, because EqualsIgnoreCase folds only its first argument.
constexpr std::array<Named, 22> kNames{{
    {"red", {1, 0, 0}},
    {"cyan", {0, 1, 1}},
    {"blue", {0, 0, 1}},
    {"darkblue", {0, 0, k(160)}},
    {"lightblue", {k(173), k(216), k(230)}},
    {"purple", {k(128), 0, k(128)}},
    {"yellow", {1, 1, 0}},
    {"lime", {0, 1, 0}},
    {"fuchsia", {1, 0, 1}},
    {"white", {1, 1, 1}},
    {"silver", {k(192), k(192), k(192)}},
    {"grey", {k(128), k(128), k(128)}},
    {"black", {0, 0, 0}},
    {"orange", {1, k(165), 0}},
    {"brown", {k(165), k(42), k(42)}},
    {"maroon", {k(128), 0, 0}},
    {"green", {0, k(128), 0}},
    {"olive", {k(128), k(128), 0}},
    {"navy", {0, 0, k(128)}},
    {"teal", {0, k(128), k(128)}},
    {"aqua", {0, 1, 1}},
    {"magenta", {1, 0, 1}},
}};

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}
}  // namespace

std::string ColorText::ToHexRGB(Color color) { return Hex(color, false); }

std::string ColorText::ToHexRGBA(Color color) { return Hex(color, true); }

Color ColorText::FromHex(const std::string& hex) {
    Color c;
    if (TryParseHtmlString(hex, c)) return c;
    Debug::LogWarning("Invalid hex color code. It should be in the format #RRGGBB or #AARRGGBB.");
    return {1, 1, 1, 1};
}

bool ColorText::TryParseHtmlString(const std::string& text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const auto& n : kNames)
            if (EqualsIgnoreCase(text, n.name)) {
                color = n.color;
                return true;
            }
        return false;
    }
    const size_t digits = text.size() - 1;
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return false;
    const bool shortForm = digits <= 4;
    // 3 and 6 digits both give three channels, 4 and 8 give four; without a fourth, alpha keeps
    // the 1 set below.
    const size_t channels = shortForm ? digits : digits / 2;
    float values[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < channels; ++i) {
        int value;
        if (shortForm) {
            int d = HexDigit(text[1 + i]);
            if (d < 0) return false;
            // Repeats the digit, as 17 is 16 + 1: 8 becomes 0x88 = 136 and F becomes 255.
            value = d * 17;
        } else {
            int hi = HexDigit(text[1 + 2 * i]);
            int lo = HexDigit(text[2 + 2 * i]);
            if (hi < 0 || lo < 0) return false;
            value = hi * 16 + lo;
        }
        values[i] = static_cast<float>(value) / 255.0f;
    }
    // Assigned only after every digit has parsed, so a bad digit late in the text leaves the
    // caller's colour as it was.
    color = {values[0], values[1], values[2], values[3]};
    return true;
}
