#pragma once
/// How the level list lays out its grid of four columns: each chapter opens on a row of its own that carries its
/// header, its levels follow, and its last row is filled out with empty cells, so the next chapter opens a row.
#include <vector>

struct ChapterBook;

struct LevelListCell {
    enum Kind { Header, Level, Empty };
    Kind kind = Empty;
    int value = 0;  // a header's chapter index in the book, a level's number
};

namespace LevelListCells {
/// The cells in order, for levels 1..totalLevel in `columns` columns; levels no chapter holds follow without a header.
std::vector<LevelListCell> Of(const ChapterBook& book, int totalLevel, int columns);
}  // namespace LevelListCells
