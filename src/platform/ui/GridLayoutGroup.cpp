/*
 * Arranges children in equal cells: GridShape picks the columns and rows, PreferredSize turns them
 * into a size and SetLayout into positions. In Flexible mode the columns come from the current
 * width, so the preferred size changes with it. Cells fill row by row in each mode, even with a
 * fixed row count.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"

void GridLayoutGroup::GridShape(int n, int& cols, int& rows) const {
    int count = constraintCount;
    if (constraint != Constraint::Flexible && count < 1) {
        Debug::LogWarning("GridLayoutGroup: constraintCount must be at least 1; using 1");
        count = 1;
    }
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
        // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = n > 0 ? (n + cols - 1) / cols : 0;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
        cols = n > 0 ? (n + rows - 1) / rows : 0;
    } else {
        auto* rt = GetComponent<RectTransform>();
        float inner = (rt ? rt->rect().width : 0) - padding.horizontal();
        float step = cellSize.x + spacing.x;
        // Columns have one gap fewer than cells, so one spacing is added before dividing: inner
        // 320, cell 100 and spacing 10 give floor(330.001 / 110) = 3. The 0.001 keeps a rounding
        // error from dropping a column that just fits, and a width too small for one cell still
        // gets one column.
        cols = step > 0 ? std::max(1, (int)std::floor((inner + spacing.x + 0.001f) / step)) : 1;
        rows = n > 0 ? (n + cols - 1) / cols : 0;
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int cols, rows;
    GridShape((int)LayoutChildren().size(), cols, rows);
    float w = padding.horizontal() + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    float h = padding.vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {w, h};
}

void GridLayoutGroup::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    auto kids = LayoutChildren();
    int cols, rows;
    GridShape((int)kids.size(), cols, rows);
    if (kids.empty()) return;
    // Alignment counts only the columns in use, so 2 children in a 5-column grid are centred as a
    // pair.
    int usedCols = std::min(cols, (int)kids.size());
    Rect r = rt->rect();
    float gridW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float gridH = rows * cellSize.y + (rows - 1) * spacing.y;
    float x0 = padding.left + (r.width - padding.horizontal() - gridW) * AnchorX(childAlignment);
    // y0 runs down from the top: an AnchorY of 1 leaves no free space above the grid, 0 puts all
    // of it there.
    float y0 = padding.top + (r.height - padding.vertical() - gridH) * (1 - AnchorY(childAlignment));
    for (int i = 0; i < (int)kids.size(); ++i) {
        int col = i % cols, row = i / cols;
        PlaceChild(kids[i], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize);
    }
}
