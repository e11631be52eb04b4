/*
 * Looks up each command-line word in a list of options and runs that option's callback, which
 * writes straight into a caller's field or refuses with a message. Flag, Text and Seed build
 * common callbacks, ParseInt is the strict number reader behind Seed, and Usage lays out the same
 * list as help.
 */
#include "app/OptionTable.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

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
