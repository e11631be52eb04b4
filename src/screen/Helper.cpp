/*
 * Sorts screens into tablets and phones by pixels and diagonal, reads colours from text and
 * shortens numbers. FormatNumber picks the unit first, then rounds the quotient with RoundUp and
 * prints its shortest text.
 */
#include "screen/Helper.h"

#include <charconv>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/image/ColorText.h"

namespace {
// The shortest decimal text that reads back as the same number: 1, 1.5, 2.35, 999.
template <class F>
std::string General(F v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

bool Helper::IsTablet(float width, float height, float dpi) {
    if (width == -1) width = (float)Screen::width();
    if (height == -1) height = (float)Screen::height();
    if (dpi == -1) dpi = Screen::dpi();
    if (std::max(width, height) < kMinTabletSide) return false;
    // A screen that reports no density has an endless diagonal.
    if (dpi == 0) return true;
    // 1080 × 1920 at 480 dpi is 2.25 × 4 inches, a diagonal of about 4.6, so not a tablet.
    float w = width / dpi, h = height / dpi;
    return std::sqrt(w * w + h * h) >= kTabletInches;
}

Color Helper::SetColor(const std::string& colorCode) {
    Color c = Color::white();
    ColorText::TryParseHtmlString(colorCode, c);
    return c;
}

std::string Helper::FormatNumber(float value) {
    if (value >= 1000000.0f) return General(RoundUp(value / 1000000.0f, 2)) + "M";
    if (value >= 1000.0f) return General(RoundUp(value / 1000.0f, 1)) + "K";
    return General(value);
}

double Helper::RoundUp(double value, int places) {
    double p = std::pow(10.0, places);
    // FormatNumber(1250) arrives here as 1.25 with one place: 12.5 goes to the even 12, and the
    // text is "1.2K".
    return std::nearbyint(value * p) / p;
}
