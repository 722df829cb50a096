// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/GridItemModel.h"

#include <algorithm>

#include <QPalette>

#include "qt/Text.h"
#include "qt/binders/ControlBinder.h"

namespace hc11::qt {

GridItemModel::GridItemModel(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

QModelIndex GridItemModel::indexOfCell(int gridRow, int gridCol) const {
    return index(gridRow - grid_.fixedRows(), gridCol - grid_.fixedCols());
}

int GridItemModel::rowCount(const QModelIndex& parent) const {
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
        case Qt::DisplayRole: return toQString(grid_.text(row, col));
        case Qt::BackgroundRole:
            if (row == grid_.row() && col == grid_.col() && currentCellColour_.isValid()) return currentCellColour_;
            return {};
        case Qt::ForegroundRole:
            if (grid_.marked(row, col)) {
                const QColor colour = toQColor(grid_.markColour(), QPalette());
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
        for (int r = 0; r < grid_.fixedRows(); ++r) parts << toQString(grid_.text(r, gridCol(section)));
        return parts.join(QLatin1Char('\n'));
    }
    for (int c = 0; c < grid_.fixedCols(); ++c) parts << toQString(grid_.text(gridRow(section), c));
    return parts.join(QLatin1Char(' '));
}

QString GridItemModel::cornerText() const {
    QStringList lines;
    for (int r = 0; r < grid_.fixedRows(); ++r) {
        QStringList parts;
        for (int c = 0; c < grid_.fixedCols(); ++c) parts << toQString(grid_.text(r, c));
        lines << parts.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

Qt::ItemFlags GridItemModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GridItemModel::reload() {
    beginResetModel();
    endResetModel();
}

void GridItemModel::repaintCells() {
    const int rows = rowCount();
    const int cols = columnCount();
    if (rows > 0 && cols > 0) Q_EMIT dataChanged(index(0, 0), index(rows - 1, cols - 1),
                                            {Qt::DisplayRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole});
}

}  // namespace hc11::qt
