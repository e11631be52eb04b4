/*
 * Keeps the simulated networks' settings as text in one map guarded by a mutex. Apply is the way
 * in for a setting: it strips the network prefix, checks the rest against a rule table and only
 * then stores the value; ApplyFile feeds it line by line. Get looks for the network's own key
 * before the shared one, and the typed getters parse its text on each call. Reset replaces the
 * whole map, so it has to run before any settings that are meant to last.
 */
#include "platform/ads/sim/AdSimSettings.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace {
std::mutex g_m;
std::map<std::string, std::string> g_values;

// Which values a key takes: a number in a range, a flag, a word of a list, or any text.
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
        {"init", {Rule::Word, 0, 0, " ok fail never "}},
        {"complete", {Rule::Word, 0, 0, " auto completed skipped other "}},
        {"callbacks", {Rule::Flag}},
        {"video", {Rule::Number, 0.5, 120}},
        {"closeDelay", {Rule::Number, 0, 60}},
    };
    return r;
}

// The whole text must be a number: "0.5" passes, "5s" fails. Empty text is refused first, since
// strtod would stop at its end and look successful. errno is cleared because strtod sets it on
// overflow but does not reset it.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return *end == 0 && errno != ERANGE;
}

bool Valid(const Rule& r, const std::string& v) {
    double n = 0;
    switch (r.kind) {
        case Rule::Number:
            // Both bounds are inclusive. Comparisons with NaN are false, so "nan", which strtod
            // parses, is refused too.
            return ParseNumber(v, n) && n >= r.lo && n <= r.hi;
        case Rule::Flag:
            return v == "0" || v == "1";
        case Rule::Word: {
            std::string words = r.words;
            for (size_t at = words.find(v); !v.empty() && at != std::string::npos; at = words.find(v, at + 1))
                if (words[at - 1] == ' ' && words[at + v.size()] == ' ') return true;
            return false;
        }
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
        {"complete", "auto"}, {"callbacks", "1"}, {"video", "5"},   {"closeDelay", "3"},
    };
    return d;
}

void Reset(bool headless) {
    std::lock_guard lock(g_m);
    g_values = Defaults();
    // Only the shared key drops to 0; a later "first.fill=1" still wins for that network in Get.
    if (headless) g_values.insert_or_assign(std::string("fill"), std::string(1, '0'));
}

bool Apply(const std::string& kv, std::string& error) {
    // Splits at the first '=', so a value may contain more of them: "error=a=b" stores "a=b".
    auto eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "ad simulation setting needs KEY=VALUE: " + kv;
        return false;
    }
    std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
    // The bare name only finds the rule; the value is stored under the full key. The loop tests
    // key, not bare, so at most one prefix comes off and "first.second.fill" is unknown.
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
    std::lock_guard lock(g_m);
    if (g_values.empty()) g_values = Defaults();
    g_values[key] = value;
    return true;
}

bool ApplyFile(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read ad simulation settings " + path;
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        // A '#' cuts the line even inside a value: "error=No #1 fill" becomes "error=No" once
        // trailing blanks are trimmed.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        // Apply takes the lock itself, and g_m is not recursive, so it must not be held here.
        // Lines before a bad one stay applied.
        if (!Apply(line.substr(start), error)) {
            error = path + ":" + std::to_string(n) + ": " + error;
            return false;
        }
    }
    return true;
}

std::string Get(const std::string& network, const std::string& key) {
    std::lock_guard lock(g_m);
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
