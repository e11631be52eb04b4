#include "app/OptionTable.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

// strtol skips leading blanks by itself, so the first character is checked beforehand. "12x"
// leaves end on the x and fails. A sign is accepted, and out is written only on success.
bool OptionTable::ParseInt(const std::string& s, long& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end || errno == ERANGE) return false;
    out = v;
    return true;
}

OptionTable::Apply OptionTable::Flag(bool& field) {
    // The callback holds a reference, so the field must outlive the table.
    return [&field](const std::string&, std::string&) {
        field = true;
        return true;
    };
}

OptionTable::Apply OptionTable::Text(std::string& field) {
    return [&field](const std::string& v, std::string&) {
        field = v;
        return true;
    };
}

OptionTable::Apply OptionTable::Seed(unsigned& field) {
    return [&field](const std::string& v, std::string& e) {
        long n;
        if (!ParseInt(v, n) || n < 0 || n > UINT32_MAX) {
            e = "--seed needs a number";
            return false;
        }
        field = (unsigned)n;
        return true;
    };
}

bool OptionTable::Has(const std::string& name) const {
    return std::any_of(_options.begin(), _options.end(), [&](const Option& o) { return o.name == name; });
}

bool OptionTable::Parse(int argc, char** argv, std::string& error, bool& help) const {
    help = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            help = true;
            error = Usage();
            return false;
        }
        auto it = std::find_if(_options.begin(), _options.end(), [&](const Option& o) { return o.name == a; });
        if (it == _options.end()) {
            error = "unknown option " + a;
            return false;
        }
        std::string value;
        if (it->takes == Takes::Value) {
            // The next option is never taken as this one's value.
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            value = argv[++i];
        } else if (it->takes == Takes::OptionalValue && i + 1 < argc && argv[i + 1][0] != '-') {
            // A single dash is enough to refuse here, so "-5" is left to be read as the next
            // option.
            value = argv[++i];
        }
        // Options before the bad one have already been applied, so a failed parse leaves the
        // fields partly set.
        if (!it->apply(value, error)) return false;
    }
    return true;
}

std::string OptionTable::Usage() const {
    std::string out = "usage: " + _program + " [options]";
    size_t width = 0;
    auto left = [](const Option& o) {
        if (o.takes == Takes::Nothing) return o.name;
        if (o.takes == Takes::OptionalValue) return o.name + " [" + o.value + "]";
        return o.name + " " + o.value;
    };
    for (auto& o : _options) width = std::max(width, left(o).size());
    for (auto& o : _options) {
        std::string l = left(o);
        // Pads to the widest entry plus two: with width 12, a 6-character entry gets 8 spaces.
        out += "\n  " + l + std::string(width - l.size() + 2, ' ') + o.help;
    }
    return out;
}

namespace {
// Text for a roff line: a backslash and a hyphen are escaped, and a leading dot or quote cannot start a request.
std::string Roff(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}
}  // namespace

std::string OptionTable::ManPage(const std::string& section, const std::string& summary,
                                 const std::vector<std::string>& description) const {
    std::string upper = _program;
    for (char& c : upper) c = (char)std::toupper((unsigned char)c);
    std::string out;
    auto line = [&out](std::initializer_list<std::string_view> parts) {
        for (auto p : parts) out.append(p);
        out += '\n';
    };
    line({".TH ", upper, " ", section});
    line({".SH NAME"});
    line({Roff(_program), " \\- ", Roff(summary)});
    line({".SH SYNOPSIS"});
    line({".B ", Roff(_program)});
    line({"[\\fIoptions\\fR]"});
    line({".SH DESCRIPTION"});
    for (size_t i = 0; i < description.size(); ++i) {
        if (i) line({".PP"});
        line({Roff(description[i])});
    }
    line({".SH OPTIONS"});
    for (auto& o : _options) {
        line({".TP"});
        std::string value = o.takes == Takes::Nothing ? std::string() : "\\fI" + Roff(o.value) + "\\fR";
        if (o.takes == Takes::OptionalValue) value = "[" + value + "]";
        line({".B ", Roff(o.name), value.empty() ? "" : " ", value});
        line({Roff(o.help)});
    }
    line({".TP"});
    line({".B \\-\\-help"});
    line({"print the options and exit"});
    return out;
}
