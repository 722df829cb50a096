// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of a Grid model as a Qt table model. The grid's fixed heading rows and columns
// become the table's header sections (their crossing is the corner text), the other
// cells its items. A text is read from the grid when the view first paints it after a
// refresh (ShownCells), so a grid that renders its cells on demand costs only the cells on
// screen, and a refresh repaints only the cells whose text changed.

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>

#include "controls/Grid.h"
#include "qt/binders/ShownCells.h"

namespace hc11::qt {

class GridItemModel : public QAbstractTableModel {
public:
    explicit GridItemModel(const Grid& grid, QObject* parent = nullptr);

    // Grid rows and columns to the table's and back; -1 outside.
    QModelIndex indexOfCell(int gridRow, int gridCol) const;
    int gridRow(int tableRow) const { return tableRow + grid_.fixedRows(); }
    int gridCol(int tableCol) const { return tableCol + grid_.fixedCols(); }

    // The headings where the fixed rows and the fixed columns cross.
    QString cornerText() const;
    // The colour that marks the grid's current cell.
    void setCurrentCellColour(const QColor& colour) { currentCellColour_ = colour; }
    // The font of the cells the grid marks: the view's, in bold.
    void setMarkFont(const QFont& font) { markFont_ = font; }

    // The grid changed size: everything is read again.
    void reload();
    // The cells' looks changed (marks, the font): the view repaints the cells it shows,
    // every text read again. The headings are the view's to repaint: a change of header
    // data would have the headers measure every section's text again, which is the grid
    // binder's work for nothing, since the model sets the sections' sizes.
    void repaintCells();
    // The rows in view are [top, top + count) of the grid: repaints the cells among them
    // whose text changed since they were shown, and says which headings changed.
    ShownCells::Changes refreshShown(int top, int count);
    // The tint moves to the grid's current cell; the cells it leaves and reaches repaint.
    void showCurrentCell(int gridRow, int gridCol);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString textOf(int gridRow, int gridCol) const;
    void repaintCell(int gridRow, int gridCol, const QList<int>& roles);

    const Grid& grid_;
    mutable ShownCells shown_;
    GridCell tinted_{-1, -1};  // the current cell as shown
    QColor currentCellColour_;
    QFont markFont_;
};

}  // namespace hc11::qt
