// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/GridBinder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>

#include "qt/Zoom.h"
#include "qt/binders/KeyEvents.h"

namespace hc11::qt {

namespace {

// Rounded down, as the window converts its rectangles, and down again at the zoom, so every
// row the model counts as fitting into the grid's height fits on screen too.
int pixelsOf(int twips) { return Zoom::instance().pixelsDown(twips / kTwipsPerUnit); }

}  // namespace

GridView::~GridView() {
    if (partsFilter_ == nullptr) return;
    for (const QPointer<QObject>& part : filteredParts_) {
        if (part != nullptr) part->removeEventFilter(partsFilter_);
    }
}

void GridView::filterParts(QObject& filter) {
    partsFilter_ = &filter;
    filteredParts_ = {this, viewport(), verticalHeader()->viewport()};
    if (auto* corner = findChild<QAbstractButton*>()) filteredParts_.emplace_back(corner);
    for (const QPointer<QObject>& part : filteredParts_) part->installEventFilter(&filter);
}

GridBinder::GridBinder(Grid& model, GridView& view)
    : ControlBinder(model, view), model_(model), view_(view), cells_(view.viewport()),
      rowHeadings_(view.verticalHeader()->viewport()), items_(new GridItemModel(model, this)),
      refresh_(new ViewRefresh(*this, [this] { return model_.revision(); }, [this] { showModel(); })) {
    view_.setModel(items_);
    view_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_.setSelectionBehavior(QAbstractItemView::SelectRows);
    view_.setSelectionMode(QAbstractItemView::ContiguousSelection);
    view_.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view_.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_.setWordWrap(false);
    view_.setCornerButtonEnabled(false);
    // The model reckons its top rows with the whole height below the headings for rows:
    // no frame and no horizontal scroll bar may take part of it (the width keys make the
    // columns fit instead).
    view_.setFrameShape(QFrame::NoFrame);
    view_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QColor tint = view_.palette().color(QPalette::Highlight);
    tint.setAlpha(80);
    items_->setCurrentCellColour(tint);
    takeMarkFont();
    for (QHeaderView* header : {view_.horizontalHeader(), view_.verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);  // sizes are the model's
        header->setMinimumSectionSize(0);
        header->setHighlightSections(false);
    }
    view_.horizontalHeader()->setSectionsClickable(false);  // the heading row selects nothing
    view_.filterParts(*this);

    // What the user did is on screen already: noted as shown before the model hears of it.
    connect(view_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (showing_) return;
        shown_.topRow = items_->gridRow(value);
        model_.setTopRow(shown_.topRow);
        shown_.topRow = model_.topRow();  // a top the model refuses is not forced on the view
    });
    connect(view_.selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (showing_ || !current.isValid()) return;
        shown_.row = items_->gridRow(current.row());
        shown_.col = items_->gridCol(current.column());
        model_.setCurrentCell(shown_.row, shown_.col);
    });

    showModel();
    refresh_->markShown();
    cellsConnection_ = model_.cellsChanged.connect([this](const CellChange&) { refresh_->modelChanged(); });
}

GridBinder::~GridBinder() { model_.cellsChanged.disconnect(cellsConnection_); }

GridView* GridBinder::create(Grid& model, QWidget* parent) {
    auto* view = new GridView(parent);
    // Opaque, so a scroll at a refresh repaints the grid alone and not what lies under it.
    view->setAutoFillBackground(true);
    return bindNew<GridBinder>(model, view);
}

void GridBinder::propertyChanged(Property property) {
    switch (property) {
        case Property::Geometry:  // the grid's rectangle, a row height or a column width
            sizesStale_ = true;
            refresh_->modelChanged();
            break;
        case Property::Font:
            takeMarkFont();
            looksStale_ = true;
            refresh_->modelChanged();
            break;
        case Property::Marks:
            looksStale_ = true;
            refresh_->modelChanged();
            break;
        case Property::Cells:
        case Property::Selection:
            refresh_->modelChanged();
            break;
        default:
            break;
    }
}

void GridBinder::takeMarkFont() {
    QFont bold = view_.font();
    bold.setBold(true);
    items_->setMarkFont(bold);
}

void GridBinder::zoomChanged() {
    takeMarkFont();
    sizesStale_ = true;
    looksStale_ = true;
    refresh_->modelChanged();
}

void GridBinder::showModel() {
    showing_ = true;
    const Shown shape{model_.rows(), model_.cols(), model_.fixedRows(), model_.fixedCols()};
    if (shape.rows != shown_.rows || shape.cols != shown_.cols || shape.fixedRows != shown_.fixedRows ||
        shape.fixedCols != shown_.fixedCols) {
        items_->reload();
        shown_ = shape;  // everything else is shown afresh
        sizesStale_ = true;
    } else if (looksStale_) {
        items_->repaintCells();
        repaintHeadings();
    }
    looksStale_ = false;
    if (sizesStale_) showSizes();
    if (model_.row() != shown_.row || model_.col() != shown_.col) showCurrentCell();
    items_->showCurrentCell(model_.row(), model_.col());
    if (model_.selectionStart() != shown_.selectionStart || model_.selectionEnd() != shown_.selectionEnd) {
        showSelection();
    }
    // Making a cell current may have scrolled the view.
    if (model_.topRow() != shown_.topRow) showTopRow();
    // Last, over the rows in view now: the cells whose text changed.
    showChangedTexts();
    showing_ = false;
}

void GridBinder::showChangedTexts() {
    const int height = view_.viewport()->height();
    const int first = view_.rowAt(0);
    int last = view_.rowAt(std::max(height - 1, 0));
    if (last < 0) last = items_->rowCount() - 1;  // the rows end above the bottom
    const int top = first < 0 ? model_.fixedRows() : items_->gridRow(first);
    const int count = first < 0 ? 0 : last - first + 1;
    const ShownCells::Changes changes = items_->refreshShown(top, count);
    if (changes.headingRow) view_.horizontalHeader()->viewport()->update();
    if (changes.headingCol) view_.verticalHeader()->viewport()->update();
    if (changes.corner) {
        if (auto* corner = view_.findChild<QAbstractButton*>()) corner->update();
    }
}

void GridBinder::repaintHeadings() {
    view_.horizontalHeader()->viewport()->update();
    view_.verticalHeader()->viewport()->update();
    if (auto* corner = view_.findChild<QAbstractButton*>()) corner->update();
}

void GridBinder::showSizes() {
    sizesStale_ = false;
    QHeaderView& headings = *view_.horizontalHeader();
    QHeaderView& rowHeadings = *view_.verticalHeader();
    int headingHeight = 0;
    for (int r = 0; r < model_.fixedRows(); ++r) headingHeight += pixelsOf(model_.rowHeight(r));
    int headingWidth = 0;
    for (int c = 0; c < model_.fixedCols(); ++c) headingWidth += pixelsOf(model_.colWidth(c));
    headings.setVisible(model_.fixedRows() > 0);
    headings.setFixedHeight(headingHeight);
    rowHeadings.setVisible(model_.fixedCols() > 0);
    rowHeadings.setFixedWidth(headingWidth);
    for (int c = model_.fixedCols(); c < model_.cols(); ++c) {
        headings.resizeSection(c - model_.fixedCols(), pixelsOf(model_.colWidth(c)));
    }
    for (int r = model_.fixedRows(); r < model_.rows(); ++r) {
        rowHeadings.resizeSection(r - model_.fixedRows(), pixelsOf(model_.rowHeight(r)));
    }
    view_.updateScrollRange();
    shown_.topRow = -1;  // the rows moved under the top
}

void GridBinder::showCurrentCell() {
    shown_.row = model_.row();
    shown_.col = model_.col();
    const QModelIndex cell = items_->indexOfCell(shown_.row, shown_.col);
    if (cell.isValid()) view_.selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    shown_.topRow = -1;  // the view scrolls to a new current cell; the model says where the top is
}

void GridBinder::showSelection() {
    shown_.selectionStart = model_.selectionStart();
    shown_.selectionEnd = model_.selectionEnd();
    // Heading rows are never selected.
    const int first = std::max(std::min(shown_.selectionStart, shown_.selectionEnd), model_.fixedRows());
    const int last = std::max(shown_.selectionStart, shown_.selectionEnd);
    QItemSelectionModel& selection = *view_.selectionModel();
    if (last < first || items_->columnCount() == 0) {
        selection.clearSelection();
        return;
    }
    const QItemSelection rows(items_->indexOfCell(first, model_.fixedCols()),
                              items_->indexOfCell(last, model_.cols() - 1));
    selection.select(rows, QItemSelectionModel::ClearAndSelect);
}

void GridBinder::showTopRow() {
    // The scroll range is up to date: the sizes' showing and a resize bring it up to date
    // (it costs the headers' measuring of their texts, too much for every refresh of a run).
    shown_.topRow = model_.topRow();
    view_.verticalScrollBar()->setValue(shown_.topRow - model_.fixedRows());
}

int GridBinder::gridRowAt(int y) const {
    const int rows = items_->rowCount();
    if (rows == 0) return -1;
    const int height = view_.viewport()->height();
    int row = view_.rowAt(std::clamp(y, 0, std::max(height - 1, 0)));
    if (row < 0) row = y < 0 ? view_.rowAt(0) : rows - 1;  // below the last row
    return row < 0 ? -1 : items_->gridRow(row);
}

bool GridBinder::eventFilter(QObject* watched, QEvent* event) {
    if (forwarding_) return false;
    const bool rowArea = watched == cells_ || watched == rowHeadings_;
    switch (event->type()) {
        case QEvent::Resize:
            // Until the cells' area has its size the scroll range is wrong, and so is any
            // top row set before.
            if (watched == cells_) {
                showing_ = true;
                view_.updateScrollRange();
                showTopRow();
                showing_ = false;
            }
            break;
        case QEvent::KeyPress:
            if (watched == &view_) {
                const int key = keyAsciiOf(*static_cast<QKeyEvent*>(event));
                if (key == 0) return false;  // arrows and pages move through the grid
                model_.typeKey(key);
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            if (rowArea && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                pressedRow_ = gridRowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
            }
            break;
        case QEvent::MouseButtonRelease:
            if (rowArea) return mouseReleased(*watched, *static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonDblClick:
            if (rowArea && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                const int row = gridRowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
                if (row >= model_.fixedRows()) model_.userDoubleClicked(row);
            }
            break;
        case QEvent::Paint:
            if (qobject_cast<QAbstractButton*>(watched) != nullptr) {
                paintCorner(*static_cast<QWidget*>(watched));
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

bool GridBinder::mouseReleased(QObject& watched, QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || pressedRow_ < 0) return false;
    const int start = pressedRow_;
    pressedRow_ = -1;
    // The view finishes its selection first; the model's handler may then open a box.
    forwarding_ = true;
    QCoreApplication::sendEvent(&watched, &event);
    forwarding_ = false;
    const int end = gridRowAt(event.position().toPoint().y());
    if (end >= 0) model_.userSelected(start, end);
    return true;
}

void GridBinder::paintCorner(QWidget& corner) {
    QStyleOptionHeader heading;
    heading.initFrom(&corner);
    // The corner takes no clicks, but its heading reads like the others.
    heading.state |= QStyle::State_Enabled;
    heading.palette.setCurrentColorGroup(QPalette::Active);
    heading.rect = corner.rect();
    heading.text = items_->cornerText();
    heading.textAlignment = Qt::AlignCenter;
    heading.position = QStyleOptionHeader::OnlyOneSection;
    heading.orientation = Qt::Horizontal;
    QPainter painter(&corner);
    corner.style()->drawControl(QStyle::CE_Header, &heading, &painter, &corner);
}

}  // namespace hc11::qt
