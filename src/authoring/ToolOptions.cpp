#include "authoring/ToolOptions.h"

#include <cstdlib>

#include "app/OptionTable.h"

bool ToolOptions::AnyTool() const {
    return !verifyLevels.empty() || !checkShortcuts.empty() || !difficulty.empty() || !heaviest.empty() ||
           !lintLevels.empty() || !capturePreviews.empty() || authorLevel > 0 || !verifyLevelFile.empty();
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
    table.Add({"--runs", T::Value, "N",
               "play each level N more times jittered; 4 in 5 must win (with --difficulty: plays at each miss)",
               [&o](const std::string& v, std::string& e) {
                   long n;
                   if (!OptionTable::ParseInt(v, n) || n < 0 || n > 1000) {
                       e = "--runs needs a count";
                       return false;
                   }
                   o.runs = (int)n;
                   return true;
               }});
    table.Add({"--seeds", T::Value, "N",
               "with --verify-levels: play the plain hint on N seeds from --seed on (default 12); every one must win",
               [&o](const std::string& v, std::string& e) {
                   long n;
                   if (!OptionTable::ParseInt(v, n) || n < 1 || n > 10000) {
                       e = "--seeds needs a count";
                       return false;
                   }
                   o.seeds = (int)n;
                   return true;
               }});
    table.Add({"--check-shortcuts", T::OptionalValue, "FROM-TO",
               "straight strokes over the whole play area: whether one wins each level; fails on one under half "
               "the hint's ink, or any on a level marked as having no straight solution",
               range(o.checkShortcuts)});
    table.Add({"--difficulty", T::OptionalValue, "FROM-TO",
               "how hard each level is: how far its hint's strokes may miss and still win (--runs N plays a miss, "
               "default 12), its strokes and spare water, in one score; a table per level and per chapter",
               range(o.difficulty)});
    table.Add({"--heaviest", T::OptionalValue, "FROM-TO",
               "the most droplets in play at once while each level's hint plays, and when (for the benchmarks)",
               range(o.heaviest)});
    table.Add({"--lint-levels", T::OptionalValue, "FROM-TO",
               "every level file parses, lies inside the view, overlaps nothing; every cup gets water",
               range(o.lintLevels)});
    table.Add({"--capture-previews", T::OptionalValue, "FROM-TO",
               "photograph each level as it starts, before any stroke, as its stock preview",
               range(o.capturePreviews)});
    table.Add({"--author-level", T::Value, "N", "search for the shortest robust solution of level N",
               [&o](const std::string& v, std::string& e) {
                   long n;
                   if (!OptionTable::ParseInt(v, n) || n < 1) {
                       e = "--author-level needs a level number";
                       return false;
                   }
                   o.authorLevel = (int)n;
                   return true;
               }});
    table.Add({"--write", T::Nothing, "", "with --author-level: save the hint, star length and preview",
               OptionTable::Flag(o.authorWrite)});
    table.Add({"--check", T::Nothing, "", "with --author-level: check the hint drawn by hand (saved with F5)",
               OptionTable::Flag(o.authorCheck)});
    table.Add({"--verify-level-file", T::Value, "FILE",
               "prove a shared level (.brimlevel) as the game does before listing it; 0 when it would be listed",
               OptionTable::Text(o.verifyLevelFile)});
    table.Add({"--strokes", T::Value, "FILE", "(a search worker) play the candidate strokes of FILE",
               OptionTable::Text(o.strokes)});
    table.Add({"--assets", T::Value, "FILE", "the asset package (default: brimly.assets beside the binary)",
               OptionTable::Text(o.assets)});
    table.Add({"--seed", T::Value, "N", "the seed of every level run (default 1)", OptionTable::Seed(o.seed)});
    table.Add({"--debug", T::Nothing, "", "show the game's log while the levels play", OptionTable::Flag(o.debug)});
    bool headless = false;
    table.Add({"--headless", T::Nothing, "", "accepted for the game's sake; the tools always run headless",
               OptionTable::Flag(headless)});
    return table.Parse(argc, argv, error, help);
}
