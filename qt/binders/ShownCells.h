// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a grid's view shows of it: every cell of the heading rows and of the rows in view,
// as the grid had it when the view last refreshed (or when it was first read since), so
// that what is painted, and what is read out, is the grid at one moment. A refresh takes
// the grid's texts again and says which cells moved, so the view repaints those alone,
// and a run that writes two RAM cells repaints two cells, not the grid.

#include <string>
#include <vector>

#include "controls/Grid.h"

namespace hc11::qt {

class ShownCells {
public:
    // What a refresh found changed, by where the view paints it.
    struct Changes {
        std::vector<GridCell> cells;  // outside the headings
        bool headingRow = false;      // a heading row's text over a column of cells
        bool headingCol = false;      // a heading column's text beside a row of cells
        bool corner = false;          // where the heading rows and columns cross
        bool any() const { return !cells.empty() || headingRow || headingCol || corner; }
    };

    // The text the view shows: kept for the heading rows and the rows in view, read from
    // the grid for the others (which a scroll brings into view and paints as they are).
    const std::string& text(const Grid& grid, int row, int col);

    // The rows in view are now [top, top + count): takes the texts of the headings and those
    // rows from the grid and returns the cells whose text differs from what was kept (or
    // was not kept, so nobody knows what was painted there).
    Changes refresh(const Grid& grid, int top, int count);

    // Nothing is kept: every cell is read from the grid when it is next painted.
    void forget();

private:
    struct Kept {
        int fixedRows = 0, cols = 0, top = 0, count = 0;
        std::vector<std::string> texts;
        std::vector<char> known;
        // The slot of a grid row among the kept ones; -1 when it is not kept.
        int slotOf(int row) const {
            if (row < fixedRows) return row;
            if (row >= top && row < top + count) return fixedRows + row - top;
            return -1;
        }
    };

    Kept kept_;
    Kept taking_;  // the next refresh's, kept to reuse its storage
};

}  // namespace hc11::qt
