#include "controllers/LevelListCells.h"

#include "gameplay/Chapters.h"

namespace LevelListCells {
std::vector<LevelListCell> Of(const ChapterBook& book, int totalLevel, int columns) {
    std::vector<LevelListCell> cells;
    auto closeRow = [&] {
        while (cells.size() % columns != 0) cells.push_back({LevelListCell::Empty, 0});
    };
    int next = 1;  // the first level not placed yet
    for (int c = 0; c < (int)book.chapters.size(); ++c) {
        const Chapter& ch = book.chapters[c];
        if (ch.first > totalLevel) break;
        for (; next < ch.first; ++next) cells.push_back({LevelListCell::Level, next});
        closeRow();
        cells.push_back({LevelListCell::Header, c});
        closeRow();
        for (; next <= ch.last && next <= totalLevel; ++next) cells.push_back({LevelListCell::Level, next});
        closeRow();
    }
    for (; next <= totalLevel; ++next) cells.push_back({LevelListCell::Level, next});
    return cells;
}
}  // namespace LevelListCells
