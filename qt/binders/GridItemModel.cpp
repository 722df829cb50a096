// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/GridItemModel.h"

#include <algorithm>

#include <QPalette>

#include "qt/Text.h"
#include "qt/binders/ControlBinder.h"

namespace hc11::qt {

// Translates between grid coordinates, which count the fixed heading rows and columns, and table
// coordinates, which start after them. Cell, heading and corner texts go through textOf to one
// shared store of shown texts, which the refresh methods compare with the grid or forget. The tint
// follows a remembered cell instead of the grid's live one, so it moves only through
// showCurrentCell or reload.
GridItemModel::GridItemModel(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

// A heading cell gives an invalid index: with one fixed row, grid row 0 becomes table row -1,
// which index() rejects. repaintCell relies on this to skip such cells.
QModelIndex GridItemModel::indexOfCell(int gridRow, int gridCol) const {
    return index(gridRow - grid_.fixedRows(), gridCol - grid_.fixedCols());
}

int GridItemModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children. The floor of 0 covers a
    // grid with fewer rows than fixed rows.
    return parent.isValid() ? 0 : std::max(grid_.rows() - grid_.fixedRows(), 0);
}

int GridItemModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.cols() - grid_.fixedCols(), 0);
}

QVariant GridItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = gridRow(index.row());
    const int col = gridCol(index.column());
    switch (role) {
        case Qt::DisplayRole: return textOf(row, col);
        case Qt::BackgroundRole:
            if (GridCell{row, col} == tinted_ && currentCellColour_.isValid()) return currentCellColour_;
            return {};
        case Qt::ForegroundRole:
            if (grid_.marked(row, col)) {
                const QColor colour = toQColor(grid_.markColour(), QPalette());
                // Without a valid colour the view keeps its own text colour, though the mark font
                // still applies.
                if (colour.isValid()) return colour;
            }
            return {};
        case Qt::FontRole:
            if (grid_.marked(row, col)) return markFont_;
            return {};
        default: return {};
    }
}

QVariant GridItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Several fixed rows stack in one horizontal section; several fixed columns sit side by side.
    QStringList parts;
    if (orientation == Qt::Horizontal) {
        // With two fixed rows and one fixed column, section 0 joins the texts of grid cells (0, 1)
        // and (1, 1).
        for (int r = 0; r < grid_.fixedRows(); ++r) parts << textOf(r, gridCol(section));
        return parts.join(QLatin1Char('\n'));
    }
    for (int c = 0; c < grid_.fixedCols(); ++c) parts << textOf(gridRow(section), c);
    return parts.join(QLatin1Char(' '));
}

QString GridItemModel::cornerText() const {
    QStringList lines;
    for (int r = 0; r < grid_.fixedRows(); ++r) {
        QStringList parts;
        for (int c = 0; c < grid_.fixedCols(); ++c) parts << textOf(r, c);
        lines << parts.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

Qt::ItemFlags GridItemModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString GridItemModel::textOf(int gridRow, int gridCol) const { return toQString(shown_.text(grid_, gridRow, gridCol)); }

void GridItemModel::reload() {
    beginResetModel();
    // Forgotten before the reset ends, because views may read the model again as soon as it does.
    shown_.forget();
    tinted_ = GridCell{grid_.row(), grid_.col()};
    endResetModel();
}

void GridItemModel::repaintCells() {
    shown_.forget();
    const int rows = rowCount();
    const int cols = columnCount();
    // An empty table has no corner cells to name as the range.
    if (rows > 0 && cols > 0) Q_EMIT dataChanged(index(0, 0), index(rows - 1, cols - 1),
                                            {Qt::DisplayRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole});
}

void GridItemModel::repaintCell(int gridRow, int gridCol, const QList<int>& roles) {
    const QModelIndex cell = indexOfCell(gridRow, gridCol);
    // One cell at a time: a view repaints all it shows for a range of them.
    if (cell.isValid()) Q_EMIT dataChanged(cell, cell, roles);
}

ShownCells::Changes GridItemModel::refreshShown(int top, int count) {
    ShownCells::Changes changes = shown_.refresh(grid_, top, count);
    for (const GridCell& cell : changes.cells) repaintCell(cell.row, cell.col, {Qt::DisplayRole});
    return changes;
}

void GridItemModel::showCurrentCell(int gridRow, int gridCol) {
    const GridCell left = tinted_;
    // Set before the repaints are announced, so a view that asks for the background in response
    // gets the new tint. The initial (-1, -1) has no valid index and repaints nothing.
    tinted_ = GridCell{gridRow, gridCol};
    if (left == tinted_) return;
    repaintCell(left.row, left.col, {Qt::BackgroundRole});
    repaintCell(gridRow, gridCol, {Qt::BackgroundRole});
}

}  // namespace hc11::qt
