// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Grid.h"

#include <algorithm>

namespace hc11 {

namespace {
// Keeps the grid's cells in one row-major vector and renders them lazily: text() asks the render
// callback only when a cell's stamp differs from the source's revision. Changes made here advance
// revision_ and then notify, so views can either listen or poll. The highest top row is cached,
// and dropped when the rows or their heights change. Row and column sizes are in twips, while the
// control's height is in window units.
const std::string kNoCell;
// Stamp of a cell that still has to be rendered; it relies on the source's revision not reaching
// this value.
constexpr std::uint64_t kNotRendered = ~std::uint64_t{0};
constexpr int kDefaultRowHeight = 240;
constexpr int kDefaultColWidth = 960;
}  // namespace

void Grid::setSize(int rows, int cols, int fixedRows, int fixedCols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    const std::size_t count = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    if (cols == cols_) {
        // Rows added or taken at the end (a grid that grows with its source): the cells
        // kept stay where they are, and so does what they last rendered.
        cells_.resize(count);
        renderedAt_.resize(count, kNotRendered);
    } else {
        // A new column count shifts the indexes: with 3 columns cell (1,0) is at 3, with 4 it is
        // at 4. Cells are therefore moved one by one, and all stamps start afresh.
        std::vector<std::string> cells(count);
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c)
                cells[static_cast<std::size_t>(r * cols + c)] = std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
        cells_ = std::move(cells);
        renderedAt_.assign(cells_.size(), kNotRendered);
    }
    maxTopRow_ = -1;
    rowHeights_.resize(static_cast<std::size_t>(rows), kDefaultRowHeight);
    colWidths_.resize(static_cast<std::size_t>(cols), kDefaultColWidth);
    rows_ = rows;
    cols_ = cols;
    fixedRows_ = std::clamp(fixedRows, 0, rows);
    fixedCols_ = std::clamp(fixedCols, 0, cols);
    row_ = std::clamp(row_, 0, std::max(rows - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols - 1, 0));
    // The upper bound is raised to fixedRows_ because std::clamp needs low <= high; one row that
    // is also fixed gives a top row of 1.
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(rows - 1, fixedRows_));
    // Needs the new rows_ and cols_, which inside() reads; erasing keeps the list sorted.
    std::erase_if(marked_, [this](const GridCell& cell) { return !inside(cell.row, cell.col); });
    ++revision_;
    changed.notify(Property::Cells);
    cellsChanged.notify(CellChange{-1, -1});
}

const std::string& Grid::text(int row, int col) const {
    settle();
    if (!inside(row, col)) return kNoCell;
    const auto i = static_cast<std::size_t>(row * cols_ + col);
    if (source_ && renderedAt_[i] != *source_) {
        std::string out;
        if (render_(row, col, out)) cells_[i] = std::move(out);
        // Stamped even when render returned false, so the stored text stands until the source's
        // revision moves again.
        renderedAt_[i] = *source_;
    }
    return cells_[i];
}

// The revision is read through the pointer later on, so it must outlive its use here. An empty
// render function turns rendering off.
void Grid::renderCellsFrom(std::function<bool(int row, int col, std::string& out)> render,
                           const std::uint64_t* sourceRevision) {
    render_ = std::move(render);
    source_ = render_ ? sourceRevision : nullptr;
    renderedAt_.assign(cells_.size(), kNotRendered);
    ++revision_;
}

void Grid::setText(int row, int col, std::string_view text) {
    if (!inside(row, col)) return;
    // Reading through text() renders a stale cell and stamps it first, so the text written below
    // is not rendered over at the same source revision.
    if (this->text(row, col) == text) return;
    std::string& cell = cells_[static_cast<std::size_t>(row * cols_ + col)];
    cell.assign(text.data(), text.size());
    ++revision_;
    cellsChanged.notify(CellChange{row, col});
}

// For a height of 100 units (1500 twips), one fixed row and 20 rows of 240 each, 1260 twips
// remain; five rows take 1200, so the result is 15.
int Grid::findMaxTopRow() const {
    maxTopRowHeight_ = height();
    if (rows_ <= fixedRows_) return maxTopRow_ = fixedRows_;
    int visible = height() * kTwipsPerUnit;
    for (int r = 0; r < fixedRows_; ++r) visible -= rowHeight(r);
    // Walk up from the last row while the rows below still fit.
    int top = rows_ - 1;
    // The last row counts even if it is taller than the room left, so it can still stand at the
    // top.
    int used = rowHeight(top);
    while (top > fixedRows_ && used + rowHeight(top - 1) <= visible) {
        --top;
        used += rowHeight(top);
    }
    return maxTopRow_ = top;
}

int Grid::rowHeight(int row) const {
    if (row < 0 || row >= rows_) return 0;
    return rowHeights_[static_cast<std::size_t>(row)];
}

void Grid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rows_) return;
    rowHeights_[static_cast<std::size_t>(row)] = std::max(twips, 0);
    maxTopRow_ = -1;
    ++revision_;
    changed.notify(Property::Geometry);
}

int Grid::colWidth(int col) const {
    if (col < 0 || col >= cols_) return 0;
    return colWidths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) return;
    colWidths_[static_cast<std::size_t>(col)] = std::max(twips, 0);
    ++revision_;
    changed.notify(Property::Geometry);
}

bool Grid::marked(int row, int col) const {
    if (marked_.empty()) [[likely]]
        return false;
    return std::binary_search(marked_.begin(), marked_.end(), GridCell{row, col});
}

void Grid::setMarkedCells(std::vector<GridCell> cells) {
    std::erase_if(cells, [this](const GridCell& cell) { return !inside(cell.row, cell.col); });
    std::sort(cells.begin(), cells.end());
    // unique drops only neighbouring duplicates, so the sort must come first; marked() also
    // searches by that order.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    if (cells == marked_) return;
    marked_ = std::move(cells);
    ++revision_;
    changed.notify(Property::Marks);
}

void Grid::setMarkColour(std::int64_t colour) {
    if (markColour_ == colour) return;
    markColour_ = colour;
    ++revision_;
    changed.notify(Property::Marks);
}

void Grid::setSelection(int startRow, int endRow) {
    // Each end is clamped by itself and not swapped, which keeps the direction of an upward drag.
    selStart_ = std::clamp(startRow, 0, std::max(rows_ - 1, 0));
    selEnd_ = std::clamp(endRow, 0, std::max(rows_ - 1, 0));
    ++revision_;
    changed.notify(Property::Selection);
}

}  // namespace hc11
