// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/ShownCells.h"

#include <algorithm>

namespace hc11::qt {

// Keeps a copy of the texts a grid view shows and finds which cells have changed since. refresh
// builds the next copy in taking_, compares it with kept_ cell by cell, and swaps the two; text
// then answers from kept_, or from the grid for a cell outside it. Slots number the kept rows,
// heading rows first and then the rows in view, with cols texts to a slot.
const std::string& ShownCells::text(const Grid& grid, int row, int col) {
    const int slot = kept_.slotOf(row);
    if (slot < 0 || col < 0 || col >= kept_.cols || row >= grid.rows()) return grid.text(row, col);
    const std::size_t at = static_cast<std::size_t>(slot) * static_cast<std::size_t>(kept_.cols) + static_cast<std::size_t>(col);
    if (!kept_.known[at]) {
        kept_.texts[at] = grid.text(row, col);
        kept_.known[at] = 1;
    }
    return kept_.texts[at];
}

ShownCells::Changes ShownCells::refresh(const Grid& grid, int top, int count) {
    Kept& next = taking_;
    next.fixedRows = std::min(grid.fixedRows(), grid.rows());
    next.cols = grid.cols();
    next.top = std::max(top, next.fixedRows);
    // Clipped to the grid: with 1 fixed row and 10 rows in all, top 8 and count 5 keep rows 8 and
    // 9, a count of 2.
    next.count = std::max(0, std::min(top + count, grid.rows()) - next.top);
    const std::size_t cells = static_cast<std::size_t>(next.fixedRows + next.count) * static_cast<std::size_t>(next.cols);
    next.texts.resize(cells);
    next.known.assign(cells, 1);

    Changes changes;
    std::size_t at = 0;
    for (int slot = 0; slot < next.fixedRows + next.count; ++slot) {
        const int row = slot < next.fixedRows ? slot : next.top + slot - next.fixedRows;
        // With another column count the old indexes no longer fit, so every cell counts as
        // changed.
        const int was = kept_.cols == next.cols ? kept_.slotOf(row) : -1;
        for (int col = 0; col < next.cols; ++col, ++at) {
            const std::string& now = grid.text(row, col);
            const std::size_t before =
                static_cast<std::size_t>(was) * static_cast<std::size_t>(next.cols) + static_cast<std::size_t>(col);
            // was is tested first: at -1 the index above has wrapped and must not be used.
            const bool same = was >= 0 && kept_.known[before] && kept_.texts[before] == now;
            if (same) {
                // kept_ is about to be replaced, so its string is taken over instead of copied.
                next.texts[at].swap(kept_.texts[before]);
                continue;
            }
            next.texts[at] = now;
            const bool headingRow = row < grid.fixedRows();
            const bool headingCol = col < grid.fixedCols();
            if (headingRow && headingCol) changes.corner = true;
            else if (headingRow) changes.headingRow = true;
            else if (headingCol) changes.headingCol = true;
            else changes.cells.push_back(GridCell{row, col});
        }
    }
    std::swap(kept_, taking_);
    return changes;
}

void ShownCells::forget() {
    kept_ = Kept{};
}

}  // namespace hc11::qt
