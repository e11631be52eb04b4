#include "platform/ads/sim/AdSimSettings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "platform/storage/FileIO.h"

namespace {
std::mutex g_settingsMutex;
std::map<std::string, std::string> g_values;

// Largest settings file read: a few dozen short lines are all there is to say.
constexpr size_t kMaxFileBytes = 64 * 1024;

// Which values a key takes: a number in a range, a flag, one word of a list (separated by spaces), or any text.
struct Rule {
    enum Kind { Number, Flag, Word, Text } kind;
    double lo = 0, hi = 0;
    // Each word needs a space on both sides, because Valid accepts a match only between spaces:
    // "ai" occurs inside " ok fail never " but is refused.
    const char* words = "";
};
const std::map<std::string, Rule>& Rules() {
    static const std::map<std::string, Rule> r = {
        {"fill", {Rule::Number, 0, 1}},
        {"latency", {Rule::Number, 0, 60000}},
        {"offline", {Rule::Flag}},
        {"error", {Rule::Text}},
        {"init", {Rule::Word, 0, 0, "ok fail never"}},
        {"complete", {Rule::Word, 0, 0, "auto completed skipped other"}},
        {"callbacks", {Rule::Flag}},
        {"video", {Rule::Number, 0.5, 120}},
        {"closeDelay", {Rule::Number, 0, 60}},
        {"delivery", {Rule::Word, 0, 0, "lockstep free"}},
    };
    return r;
}

// A whole value as a number: nothing before or after it (not even a zero byte inside the text).
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty() || s.front() == ' ' || s.front() == '\t') return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && errno != ERANGE;
}

bool IsWordOf(const char* list, const std::string& v) {
    std::istringstream words(list);
    for (std::string w; words >> w;)
        if (w == v) return true;
    return false;
}

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool Valid(const Rule& r, const std::string& v) {
    double n = 0;
    switch (r.kind) {
        case Rule::Number:
            return ParseNumber(v, n) && n >= r.lo && n <= r.hi;
        case Rule::Flag:
            return v == "0" || v == "1";
        case Rule::Word:
            return IsWordOf(r.words, v);
        case Rule::Text:
            return true;
    }
    return false;
}
}  // namespace

namespace AdSimSettings {
const std::map<std::string, std::string>& Defaults() {
    static const std::map<std::string, std::string> d = {
        {"fill", "1"},        {"latency", "500"}, {"offline", "0"}, {"error", "No fill"}, {"init", "ok"},
        {"complete", "auto"}, {"callbacks", "1"}, {"video", "5"},   {"closeDelay", "3"},  {"delivery", "lockstep"},
    };
    return d;
}

void Reset(bool headless) {
    std::lock_guard lock(g_settingsMutex);
    g_values = Defaults();
    if (headless) g_values.insert_or_assign(std::string("fill"), std::string(1, '0'));
}

bool Apply(const std::string& kv, std::string& error) {
    auto eq = kv.find('=');
    // Blanks around the key and the value are the writer's spacing, not part of either.
    std::string key = eq == std::string::npos ? std::string() : Trimmed(kv.substr(0, eq));
    if (key.empty()) {
        error = "ad simulation setting needs KEY=VALUE: " + kv;
        return false;
    }
    std::string value = Trimmed(kv.substr(eq + 1));
    std::string bare = key;
    for (const char* prefix : {"first.", "second."})
        if (key.rfind(prefix, 0) == 0) bare = key.substr(std::string(prefix).size());
    auto rule = Rules().find(bare);
    if (rule == Rules().end()) {
        error = "unknown ad simulation setting " + key;
        return false;
    }
    if (!Valid(rule->second, value)) {
        error = "bad value for ad simulation setting " + key + ": " + value;
        return false;
    }
    std::lock_guard lock(g_settingsMutex);
    if (g_values.empty()) g_values = Defaults();
    g_values[key] = value;
    return true;
}

bool ApplyText(const std::string& text, const std::string& origin, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        line = Trimmed(line);
        if (line.empty()) continue;
        if (!Apply(line, error)) {
            error = origin + ":" + std::to_string(n) + ": " + error;
            return false;
        }
    }
    return true;
}

bool ApplyFile(const std::string& path, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot read ad simulation settings " + path + ": no such file";
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = "cannot read ad simulation settings " + path + ": a folder, not a file";
        return false;
    }
    // The same read as every other file: a regular file of a bounded size (a device or a pipe is refused).
    std::string text;
    if (!FileIO::ReadAllText(path, text, kMaxFileBytes)) {
        error = "cannot read ad simulation settings " + path + ": not a regular file of at most " +
                std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    return ApplyText(text, path, error);
}

std::string Get(const std::string& network, const std::string& key) {
    std::lock_guard lock(g_settingsMutex);
    if (g_values.empty()) g_values = Defaults();
    if (auto it = g_values.find(network + "." + key); it != g_values.end()) return it->second;
    if (auto it = g_values.find(key); it != g_values.end()) return it->second;
    auto d = Defaults().find(key);
    return d == Defaults().end() ? std::string() : d->second;
}

// Gives 0 for an unknown key or for text that is not wholly a number, such as the default "error"
// message.
double GetNumber(const std::string& network, const std::string& key) {
    double n = 0;
    return ParseNumber(Get(network, key), n) ? n : 0;
}

bool GetFlag(const std::string& network, const std::string& key) { return Get(network, key) == "1"; }
}  // namespace AdSimSettings
