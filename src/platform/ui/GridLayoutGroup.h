#pragma once
/// Lays active children out as a grid of equal cells, row by row from the top-left.
#include "platform/ui/LayoutGroup.h"

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    Vector2 PreferredSize() const override;
    /// Columns and rows for n children in the current width.
    void GridShape(int n, int& columns, int& rows) const;
};
