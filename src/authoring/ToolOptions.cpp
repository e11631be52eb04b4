#include "authoring/ToolOptions.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "app/OptionTable.h"

namespace {
// A whole decimal integer: no blanks, no trailing junk, nothing out of range.
bool ParseInt(const std::string& s, long& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end || errno == ERANGE) return false;
    out = v;
    return true;
}
}  // namespace

bool ToolOptions::AnyTool() const {
    return !verifyLevels.empty() || !checkShortcuts.empty() || !difficulty.empty() || !lintLevels.empty() || !capturePreviews.empty() ||
           authorLevel > 0;
}

bool ToolOptions::Parse(int argc, char** argv, ToolOptions& o, std::string& error, bool& help) {
    using T = OptionTable::Takes;
    OptionTable table("brimly-tools");
    auto range = [](std::string& field) {
        return [&field](const std::string& v, std::string&) {
            field = v.empty() ? "all" : v;
            return true;
        };
    };
    auto flag = [](bool& field) {
        return [&field](const std::string&, std::string&) {
            field = true;
            return true;
        };
    };
    table.Add({"--verify-levels", T::OptionalValue, "FROM-TO",
               "play each level's hint from a fresh store; every level must win with 3 stars", range(o.verifyLevels)});
    table.Add({"--jitter", T::Value, "PX", "with --runs: move every hint point by up to PX screen pixels",
               [&o](const std::string& v, std::string& e) {
                   char* end = nullptr;
                   float f = std::strtof(v.c_str(), &end);
                   if (v.empty() || *end || !(f >= 0 && f <= 100)) {
                       e = "--jitter needs pixels, e.g. 4";
                       return false;
                   }
                   o.jitter = f;
                   return true;
               }});
    table.Add({"--runs", T::Value, "N", "play each level N more times jittered; 4 in 5 must win (with --difficulty: strokes per level)",
               [&o](const std::string& v, std::string& e) {
                   long n;
                   if (!ParseInt(v, n) || n < 0 || n > 1000) {
                       e = "--runs needs a count";
                       return false;
                   }
                   o.runs = (int)n;
                   return true;
               }});
    table.Add({"--check-shortcuts", T::OptionalValue, "FROM-TO",
               "straight strokes over the whole play area: whether one wins each level; fails on one under half "
               "the hint's ink, or any on a level marked as having no straight solution",
               range(o.checkShortcuts)});
    table.Add({"--difficulty", T::OptionalValue, "FROM-TO",
               "the share of random single strokes (--runs N of them, default 300) that win each level",
               range(o.difficulty)});
    table.Add({"--lint-levels", T::OptionalValue, "FROM-TO",
               "every level file parses, lies inside the view, overlaps nothing; every cup gets water",
               range(o.lintLevels)});
    table.Add({"--capture-previews", T::OptionalValue, "FROM-TO",
               "photograph each level as it starts, before any stroke, as its stock preview", range(o.capturePreviews)});
    table.Add({"--author-level", T::Value, "N", "search for the shortest robust solution of level N",
               [&o](const std::string& v, std::string& e) {
                   long n;
                   if (!ParseInt(v, n) || n < 1) {
                       e = "--author-level needs a level number";
                       return false;
                   }
                   o.authorLevel = (int)n;
                   return true;
               }});
    table.Add({"--write", T::Nothing, "", "with --author-level: save the hint, star length and preview",
               flag(o.authorWrite)});
    table.Add({"--check", T::Nothing, "", "with --author-level: check the hint drawn by hand (saved with F5)",
               flag(o.authorCheck)});
    table.Add({"--strokes", T::Value, "FILE", "(a search worker) play the candidate strokes of FILE",
               [&o](const std::string& v, std::string&) {
                   o.strokes = v;
                   return true;
               }});
    table.Add({"--assets", T::Value, "FILE", "the asset package (default: brimly.assets beside the binary)",
               [&o](const std::string& v, std::string&) {
                   o.assets = v;
                   return true;
               }});
    table.Add({"--seed", T::Value, "N", "the seed of every level run (default 1)",
               [&o](const std::string& v, std::string& e) {
                   long n;
                   if (!ParseInt(v, n) || n < 0 || n > UINT32_MAX) {
                       e = "--seed needs a number";
                       return false;
                   }
                   o.seed = (unsigned)n;
                   return true;
               }});
    table.Add({"--debug", T::Nothing, "", "show the game's log while the levels play", flag(o.debug)});
    bool headless = false;
    table.Add(
        {"--headless", T::Nothing, "", "accepted for the game's sake; the tools always run headless", flag(headless)});
    return table.Parse(argc, argv, error, help);
}
