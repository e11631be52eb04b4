#include "gameplay/HintFile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n\f\v";
    size_t a = s.find_first_not_of(ws);
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(ws);
    return s.substr(a, b - a + 1);
}

bool ParseFloat(const std::string& t, float& out) {
    // from_chars does not depend on the locale, so "." is always the decimal separator.
    if (t.empty()) return false;
    const char* b = t.data();
    const char* e = b + t.size();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    // "nan" and "inf" parse as numbers, but no line is drawn through them.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}
}  // namespace

namespace HintFile {
std::vector<Line> Parse(const std::string& text, std::string* problems) {
    std::vector<Line> lines;
    size_t start = 0;
    int lineNo = 0;
    while (true) {
        size_t end = text.find("\r\n", start);
        std::string raw = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        ++lineNo;
        std::string t = Trim(raw);
        // Split at every single space: an empty piece between two spaces is a token too.
        std::vector<std::string> tokens;
        size_t p = 0;
        while (true) {
            size_t q = t.find(' ', p);
            tokens.push_back(t.substr(p, q == std::string::npos ? std::string::npos : q - p));
            if (q == std::string::npos) break;
            p = q + 1;
        }
        Line line;
        for (size_t j = 0; 2 * j + 1 < tokens.size(); ++j) {
            float x, y;
            if (!ParseFloat(tokens[2 * j], x) || !ParseFloat(tokens[2 * j + 1], y)) {
                if (problems)
                    *problems += "line " + std::to_string(lineNo) + ": '" + tokens[2 * j] + " " + tokens[2 * j + 1] +
                                 "' is not a point; the rest of the line is skipped\n";
                break;
            }
            line.push_back({x, y, 0});
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

std::string FormatFloat(float v) {
    if (!std::isfinite(v)) return "0";
    // Fixed notation (never "5e-04"), with the fewest digits that read back as the same float.
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    if (s == "-0") s = "0";
    return s;
}

std::string Format(const std::vector<Line>& lines) {
    std::string out;
    for (auto& l : lines) {
        for (auto& p : l)
            if (std::isfinite(p.x) && std::isfinite(p.y)) out += FormatFloat(p.x) + " " + FormatFloat(p.y) + " ";
        out += "\r\n";
    }
    return out;
}

std::string FileName(int level) { return "hint" + std::to_string(level) + ".txt"; }
}  // namespace HintFile
