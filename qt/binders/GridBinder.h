// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a Grid model to a table view.
//
// The fixed heading row and column are the view's headers; the cells, the current cell
// (marked by a tint), the cells the model marks (in its mark colour, bold), the top row, the
// mouse-made row selection and the row heights and column widths (twips, at kTwipsPerUnit
// to the pixel) come from the model. The view repaints at the pace ViewRefresh sets, by
// the grid's revision: cell texts are read only when painted, so a burst of cell writes
// costs one repaint per refresh tick.
//
// The user's side: a press on a row and the release over another (in the cells or on the
// row headings) reach the model as userSelected(pressed row, released row) once the view
// has handled the release, so the start is larger when the drag went upwards; typed
// characters go to typeKey and not to the view; scrolling and moving the current cell
// with the arrows tell the model its new top row and current cell.

#include <QPointer>
#include <QTableView>

#include <vector>

#include "controls/Grid.h"
#include "qt/binders/ControlBinder.h"
#include "qt/binders/GridItemModel.h"
#include "qt/binders/ViewRefresh.h"

namespace hc11::qt {

class GridView : public QTableView {
public:
    using QTableView::QTableView;
    // Takes the filter off its parts while the view is still whole: ~QWidget deletes the
    // parts, and the events they send on the way would reach a filter that asks a
    // half-destroyed view for them.
    ~GridView() override;
    // Brings the scroll range up to date with the sections' sizes before it is used.
    void updateScrollRange() { updateGeometries(); }
    // Filters the view, its cells' area, the row headings and the corner button.
    void filterParts(QObject& filter);

private:
    std::vector<QPointer<QObject>> filteredParts_;
    QPointer<QObject> partsFilter_;
};

class GridBinder : public ControlBinder {
public:
    GridBinder(Grid& model, GridView& view);
    ~GridBinder() override;

    static GridView* create(Grid& model, QWidget* parent);

    const ViewRefresh& refresh() const { return *refresh_; }

protected:
    void propertyChanged(Property property) override;
    void zoomChanged() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Shown {
        int rows = -1, cols = -1, fixedRows = -1, fixedCols = -1;
        int topRow = -1;
        int row = -1, col = -1;
        int selectionStart = -1, selectionEnd = -1;
    };

    void showModel();
    // The marked cells' font: the view's, in bold.
    void takeMarkFont();
    void showSizes();
    void showCurrentCell();
    void showSelection();
    void showTopRow();
    // Repaints the cells in view, and the headings, whose text changed since they were shown.
    void showChangedTexts();
    void repaintHeadings();
    // The grid row under a point of the cells' area or the row headings; the nearest
    // row on screen when the point is above or below them; -1 when there are no rows.
    int gridRowAt(int y) const;
    bool mouseReleased(QObject& watched, QMouseEvent& event);
    void paintCorner(QWidget& corner);

    Grid& model_;
    GridView& view_;
    // Kept from construction, so the filter never has to ask the view for its parts.
    QWidget* cells_;
    QWidget* rowHeadings_;
    GridItemModel* items_;
    ViewRefresh* refresh_;
    Signal<const CellChange&>::Connection cellsConnection_;
    Shown shown_;
    bool sizesStale_ = true;
    bool looksStale_ = false;  // the marks or the font changed: every cell repaints
    bool showing_ = false;     // putting the model's state on the view
    bool forwarding_ = false;  // letting the view handle a release first
    int pressedRow_ = -1;
};

}  // namespace hc11::qt
