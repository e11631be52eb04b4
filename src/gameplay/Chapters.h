#pragma once
/// The chapters of ten levels a player sees (the level list's headers, the victory screen) and the one-line tips
/// levels show once, read from the packaged "chapters.json" that tools/levels/make_levels.py writes.
#include <map>
#include <string>
#include <vector>

struct Chapter {
    int number = 0;
    int first = 0, last = 0;  // its first and last level
    std::string name;
    std::string mechanic;  // what its levels bring, in a few words
};

struct ChapterBook {
    std::vector<Chapter> chapters;    // in level order, none overlapping
    std::map<int, std::string> tips;  // level → its tip
    /// The chapter level n belongs to, or none.
    const Chapter* Of(int level) const;
    /// Level n's tip, or empty.
    std::string TipFor(int level) const;

    /// Parses a chapters file; false (with the reason) on text that is not one, or chapters out of order.
    static bool Parse(const std::string& json, ChapterBook& out, std::string& why);
    /// Chapters of ten levels named by their number, for a package without a readable file.
    static ChapterBook Plain(int totalLevel);
    /// The packaged book, read once per run (a file that does not read is logged and gives the plain one).
    static const ChapterBook& Packaged();
};
