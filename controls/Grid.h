// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grid model: fixed heading rows and columns, cell texts, a current cell, a top row,
// per-row heights and per-column widths (in twips), and a mouse-made row selection.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Control.h"

namespace hc11 {

struct CellChange {
    int row;  // -1: many cells changed
    int col;
};

struct GridCell {
    int row;
    int col;
    auto operator<=>(const GridCell&) const = default;
};

class Grid : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Grid; }

    // Resizes the grid; new cells are empty, new rows and columns take the default sizes.
    void setSize(int rows, int cols, int fixedRows, int fixedCols);
    // A grid whose owner settles it (a view of a source that grows at its own pace) takes
    // its size and cells from the owner when they are read.
    int rows() const {
        settle();
        return rows_;
    }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    // Empty text for a cell outside the grid; writes outside it are ignored.
    const std::string& text(int row, int col) const;
    void setText(int row, int col, std::string_view text);

    // Cells rendered on demand: `render` writes a cell's text and returns true, or returns
    // false for a cell whose stored text stands. A cell renders again whenever the
    // source's revision has moved; such changes are not signalled one by one.
    void renderCellsFrom(std::function<bool(int row, int col, std::string& out)> render,
                         const std::uint64_t* sourceRevision);
    // Advances on every change a view shows (a cell text, rendered or not, the current cell,
    // the top row, the selection, a size), signalled or not, so a view can repaint at its
    // own pace.
    unsigned long long revision() const { return revision_ + (source_ ? *source_ : 0); }

    // Current cell.
    int row() const {
        settle();
        return row_;
    }
    int col() const {
        settle();
        return col_;
    }
    // Every write to a RAM cell moves the current cell and the top row, so both are inline.
    void setCurrentCell(int row, int col) {
        if ((row_ == row && col_ == col) || !inside(row, col)) return;
        row_ = row;
        col_ = col;
        ++revision_;
        changed.notify(Property::Selection);
    }

    int topRow() const {
        settle();
        return topRow_;
    }
    // The highest row that can stand at the top with the grid's height filled.
    int maxTopRow() const {
        settle();
        if (maxTopRow_ >= 0 && maxTopRowHeight_ == height()) return maxTopRow_;
        return findMaxTopRow();
    }
    // Returns false (and leaves the top row) when the row cannot stand at the top.
    bool setTopRow(int row) {
        if (row < fixedRows_ || row >= rows_ || row > maxTopRow()) return false;
        if (topRow_ != row) {
            topRow_ = row;
            ++revision_;
            changed.notify(Property::Selection);
        }
        return true;
    }

    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int colWidth(int col) const;
    void setColWidth(int col, int twips);

    // Row selection made with the mouse: first and last row as dragged (first may be larger).
    int selectionStart() const { return selStart_; }
    int selectionEnd() const { return selEnd_; }
    void setSelection(int startRow, int endRow);

    // Cells drawn apart, in the mark colour and bold (what the last step changed); none at
    // first. Cells outside the grid are left out.
    const std::vector<GridCell>& markedCells() const { return marked_; }
    bool marked(int row, int col) const;
    void setMarkedCells(std::vector<GridCell> cells);
    std::int64_t markColour() const { return markColour_; }
    void setMarkColour(std::int64_t colour);

    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onMouseUp;
    std::function<void(int row)> onDblClick;
    void typeKey(int keyAscii) { if (onKeyPress) onKeyPress(keyAscii); }
    // The user double-clicked a cell of this row.
    void userDoubleClicked(int row) { if (onDblClick) onDblClick(row); }
    // The user released the mouse after selecting rows.
    void userSelected(int startRow, int endRow) { setSelection(startRow, endRow); if (onMouseUp) onMouseUp(); }

    Signal<const CellChange&> cellsChanged;

private:
    int findMaxTopRow() const;
    bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    mutable std::vector<std::string> cells_;
    mutable std::vector<std::uint64_t> renderedAt_;
    std::function<bool(int, int, std::string&)> render_;
    const std::uint64_t* source_ = nullptr;
    unsigned long long revision_ = 0;
    // maxTopRow walks the rows; it is asked at every write to a RAM cell.
    mutable int maxTopRow_ = -1;
    mutable int maxTopRowHeight_ = -1;
    std::vector<int> rowHeights_;
    std::vector<int> colWidths_;
    int row_ = 0, col_ = 0, topRow_ = 0;
    int selStart_ = 0, selEnd_ = 0;
    std::vector<GridCell> marked_;  // sorted
    std::int64_t markColour_ = kDefaultColour;
};

}  // namespace hc11
