// SPDX-License-Identifier: GPL-3.0-or-later
// The binders of the grid, option buttons, check boxes, captions, picture boxes, the tab
// strip and decorations: model changes reach the widgets, and the user's actions reach
// the models.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/Buttons.h"
#include "controls/Decoration.h"
#include "controls/Frame.h"
#include "controls/Grid.h"
#include "controls/PictureBox.h"
#include "controls/TabStrip.h"
#include "controls/TextBox.h"
#include "qt/binders/CaptionBinder.h"
#include "qt/binders/CheckBoxBinder.h"
#include "qt/binders/DecorationBinder.h"
#include "qt/binders/GridBinder.h"
#include "qt/binders/ShownCells.h"
#include "qt/binders/OptionButtonBinder.h"
#include "qt/binders/PictureBoxBinder.h"
#include "qt/binders/TabStripBinder.h"
#include "qt/binders/TextBoxBinder.h"
#include "tests/qt/QtTestSupport.h"

using namespace hc11;
using namespace hc11::qt;
using hc11::qt::test::buildRamGrid;
using hc11::qt::test::Host;
using hc11::qt::test::settleViews;
using hc11::qt::test::waitForRefreshTick;

namespace {

// Counts the heading row too. The view's rows leave it out and start at 0, so grid row n is view
// row n - 1 and the last view row is kRows - 2.
constexpr int kRows = hc11::qt::test::kRamGridRows;

// Where grid row `row` is on screen, in the cells or on the row headings.
QPoint centreOfRow(const GridView& view, int row, bool onHeadings) {
    // Relative to the viewport, so it follows scrolling. With 15 pixel rows and nothing scrolled,
    // grid row 4 gives 3 * 15 + 7 = 52.
    const int y = view.rowViewportPosition(row - 1) + view.rowHeight(row - 1) / 2;
    return onHeadings ? QPoint(view.verticalHeader()->width() / 2, y) : QPoint(view.columnWidth(0) / 2, y);
}

// The grid row at the top, wholly on screen (scrolled to the end, the view lets a part of
// the row above show).
int topGridRow(const GridView& view) {
    // rowAt(0) is the row under the topmost pixel, perhaps cut off. If it is view row 40 at -7,
    // the first whole one is view row 41, grid row 42; at 0 it is grid row 41.
    const int row = view.rowAt(0);
    return (view.rowViewportPosition(row) < 0 ? row + 1 : row) + 1;
}

// Qt's scrolling views take mouse events on their viewport, and the points from centreOfRow are in
// its coordinates.
QWidget& rowArea(const GridView& view, bool onHeadings) {
    return onHeadings ? *view.verticalHeader()->viewport() : *view.viewport();
}

// The selection model promises no order, so the rows are sorted before they are compared. They
// come back as grid rows, counted from 1 below the heading.
QList<int> selectedGridRows(const GridView& view) {
    QList<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows()) rows << index.row() + 1;
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The regions a widget was asked to paint, in its own coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

// Grid cells as "row,col" texts, in the order given.
QStringList cellNames(const std::vector<GridCell>& cells) {
    QStringList names;
    for (const GridCell& cell : cells) names << QStringLiteral("%1,%2").arg(cell.row).arg(cell.col);
    return names;
}

// A RAM grid shown in its view, the model declared before the window that holds the view.
struct ShownRamGrid {
    ShownRamGrid() { buildRamGrid(model); }
    bool ready() {
        if (!host.ready()) return false;
        view = host.place(GridBinder::create(model, &host));
        return true;
    }
    const QAbstractItemModel& items() const { return *view->model(); }
    Grid model{"Grid1"};
    Host host;
    GridView* view = nullptr;
};

// Draws the widget into an image of its own size, so the point is in widget coordinates and
// nothing on screen can cover it. A new QImage holds undefined pixels, hence the fill: a spot the
// widget leaves unpainted reads as transparent.
QColor pixelAt(QWidget& widget, QPoint point) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image.pixelColor(point);
}

}  // namespace

class ViewTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // --- grid ----------------------------------------------------------------------

    void gridShowsHeadingsCellsAndSizes() {
        Grid model("Grid1");
        buildRamGrid(model);
        Host host;
        QVERIFY(host.ready());
        auto* view = host.place(GridBinder::create(model, &host));
        const QAbstractItemModel& items = *view->model();

        // The heading row and heading column become the view's headers, so neither is counted
        // among the items.
        QCOMPARE(items.rowCount(), kRows - 1);
        QCOMPARE(items.columnCount(), 1);
        QCOMPARE(items.headerData(0, Qt::Horizontal).toString(), QStringLiteral("DATA"));
        QCOMPARE(items.headerData(0, Qt::Vertical).toString(), QStringLiteral("0000"));
        QCOMPARE(items.headerData(kRows - 2, Qt::Vertical).toString(), QStringLiteral("01ff"));
        // The corner cell belongs to neither header, so it has its own accessor. The cast holds
        // only while the view's model is the GridItemModel itself, with no proxy between.
        QCOMPARE(static_cast<const GridItemModel&>(items).cornerText(), QStringLiteral("ADDR"));
        QCOMPARE(items.index(0, 0).data().toString(), QStringLiteral("$00"));
        QVERIFY(!(items.flags(items.index(0, 0)) & Qt::ItemIsEditable));

        // Twips to pixels: 225 twips rows, 240 twips heading row, 960 twips columns.
        QCOMPARE(view->rowHeight(0), 15);
        QCOMPARE(view->horizontalHeader()->height(), 16);
        // At fifteen twips to the pixel, 960 / 15 = 64; the row above comes from 225 / 15 and the
        // heading from 240 / 15.
        QCOMPARE(view->columnWidth(0), 64);
        QCOMPARE(view->verticalHeader()->width(), 64);
    }

    void gridFollowsTheModel() {
        Grid model("Grid1");
        buildRamGrid(model);
        Host host;
        QVERIFY(host.ready());
        auto* view = host.place(GridBinder::create(model, &host));
        const QAbstractItemModel& items = *view->model();

        // Each step then what the view must show; the view has a refresh tick to catch up.
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"cell text", [&] { model.setText(17, 1, "3a"); }},
            {"current cell", [&] { model.setCurrentCell(17, 1); }},
            {"top row", [&] { QVERIFY(model.setTopRow(17)); }},
            {"row height", [&] { model.setRowHeight(18, 300); }},
            {"column width", [&] { model.setColWidth(1, 1010); }},
            {"heading column width", [&] { model.setColWidth(0, 1010); }},
            {"heading text", [&] { model.setText(0, 1, "BYTE"); }},
            {"selection", [&] { model.setSelection(20, 18); }},
            {"last top row", [&] { QVERIFY(model.setTopRow(model.maxTopRow())); }},
        };
        // The steps build on each other, and all five properties are compared after each one. So a
        // step that disturbs something else, such as a text change that scrolls the view, fails
        // under its own name.
        for (const auto& [name, step] : steps) {
            // A QVERIFY inside a step returns from the lambda only: the test is marked as failed
            // but the loop runs on.
            step();
            QVERIFY(waitForRefreshTick());
            const QByteArray where = QByteArray("after: ") + name;
            QVERIFY2(view->currentIndex().row() + 1 == model.row(), where.constData());
            QVERIFY2(topGridRow(*view) == model.topRow(), where.constData());
            QVERIFY2(view->rowHeight(17) == model.rowHeight(18) / kTwipsPerUnit, where.constData());
            // 1010 twips is no whole number of pixels; the division drops the rest, so 67 is
            // expected at fifteen twips to the pixel.
            QVERIFY2(view->columnWidth(0) == model.colWidth(1) / kTwipsPerUnit, where.constData());
            QVERIFY2(view->verticalHeader()->width() == model.colWidth(0) / kTwipsPerUnit, where.constData());
        }
        QCOMPARE(items.index(16, 0).data().toString(), QStringLiteral("3a"));
        QCOMPARE(items.headerData(0, Qt::Horizontal).toString(), QStringLiteral("BYTE"));
        // The selection was given from its lower end, 20 up to 18, and covers the same rows as if
        // given downwards. Scrolling to the last top row afterwards must not lose it.
        QCOMPARE(selectedGridRows(*view), (QList<int>{18, 19, 20}));
        // The current cell is marked whether or not the view has the focus.
        QVERIFY(items.index(16, 0).data(Qt::BackgroundRole).isValid());
        // Grid row 17 is view row 16. Its neighbour has no background of its own, which shows that
        // the mark is not given to every cell.
        QVERIFY(!items.index(15, 0).data(Qt::BackgroundRole).isValid());

        // As far down as the model lets the top row go, the last row is wholly on screen.
        const int last = kRows - 2;
        QVERIFY(view->rowViewportPosition(last) + view->rowHeight(last) <= view->viewport()->height());

        // A new size is read afresh.
        model.setSize(20, 3, 1, 1);
        QVERIFY(waitForRefreshTick());
        // The size includes one heading row and one heading column, so 20 by 3 leaves 19 by 2.
        QCOMPARE(items.rowCount(), 19);
        QCOMPARE(items.columnCount(), 2);
    }

    void gridDrag_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("released");  // 0: above the cells
        QTest::addColumn<bool>("onHeadings");
        QTest::addColumn<int>("expectedEnd");
        QTest::newRow("click") << 4 << 4 << false << 4;
        QTest::newRow("downwards") << 3 << 6 << false << 6;
        QTest::newRow("upwards") << 6 << 3 << false << 3;
        QTest::newRow("upwards on the row headings") << 7 << 2 << true << 2;
        // Released above the cells, the drag ends in row 1, not in the heading row 0.
        QTest::newRow("upwards past the top row") << 3 << 0 << false << 1;
    }
    void gridDrag() {
        QFETCH(int, pressed);
        QFETCH(int, released);
        QFETCH(bool, onHeadings);
        QFETCH(int, expectedEnd);
        Grid model("Grid1");
        buildRamGrid(model);
        int mouseUps = 0;
        QList<int> selectedAtMouseUp;
        Host host;
        QVERIFY(host.ready());
        auto* view = host.place(GridBinder::create(model, &host));
        // The selection is read inside the callback, because that is when a handler would use it.
        // Reading it after the release would hide a view that finishes selecting too late.
        model.onMouseUp = [&] {
            ++mouseUps;
            selectedAtMouseUp = selectedGridRows(*view);
        };

        QWidget& area = rowArea(*view, onHeadings);
        // Worked out before the press, so it names the row on screen when the drag begins. A y of
        // -10 lies above the area's top edge.
        const QPoint releasePoint = released > 0 ? centreOfRow(*view, released, onHeadings) : QPoint(5, -10);
        QTest::mousePress(&area, Qt::LeftButton, {}, centreOfRow(*view, pressed, onHeadings));
        QTest::mouseMove(&area, releasePoint);
        QTest::mouseRelease(&area, Qt::LeftButton, {}, releasePoint);

        QCOMPARE(mouseUps, 1);
        // The start is where the button went down, not the smaller row: a drag from 6 to 3 gives
        // start 6 and end 3.
        QCOMPARE(model.selectionStart(), pressed);
        QCOMPARE(model.selectionEnd(), expectedEnd);
        // The view had finished its selection when the model heard of the release.
        QList<int> expected;
        // The view's rows are sorted, so that same drag expects 3, 4, 5, 6.
        for (int row = std::min(pressed, expectedEnd); row <= std::max(pressed, expectedEnd); ++row) expected << row;
        QCOMPARE(selectedAtMouseUp, expected);
        QVERIFY(waitForRefreshTick());
        // Checked again after the tick, as a refresh from the model must leave the dragged rows
        // selected.
        QCOMPARE(selectedGridRows(*view), expected);
    }

    void gridDragPastTheBottomTakesTheLastRowOnScreen() {
        Grid model("Grid1");
        buildRamGrid(model);
        Host host;
        QVERIFY(host.ready());
        auto* view = host.place(GridBinder::create(model, &host));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centreOfRow(*view, 2, false));
        // Released 40 pixels below the viewport with no move before it, so the end row has to come
        // from the release itself.
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() + 40));
        QCOMPARE(model.selectionStart(), 2);
        // The end is the row under the viewport's last line of pixels, even if only part of it
        // shows. It is asked of the view because it depends on the viewport's height.
        QCOMPARE(model.selectionEnd(), view->rowAt(view->viewport()->height() - 1) + 1);
    }

    // What a refresh finds changed among the heading rows and the rows in view: a 6-row grid
    // with one heading row and one heading column, each cell "r.c" until a step writes it.
    void shownCellsReportWhatMovedSinceTheLastRefresh_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("writes");  // "row,col=text" between the first and second refresh
        QTest::addColumn<int>("secondTop");
        QTest::addColumn<int>("secondCount");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("headings");  // r: a heading row, c: a heading column, x: the corner

        QTest::newRow("nothing written") << 1 << 3 << QStringList{} << 1 << 3 << QStringList{} << "";
        QTest::newRow("a cell in view") << 1 << 3 << QStringList{"2,1=ff"} << 1 << 3 << QStringList{"2,1"} << "";
        QTest::newRow("written back as it was") << 1 << 3 << QStringList{"2,1=ff", "2,1=2.1"} << 1 << 3 << QStringList{} << "";
        QTest::newRow("below the view") << 1 << 3 << QStringList{"5,1=ff"} << 1 << 3 << QStringList{} << "";
        QTest::newRow("the last row in view") << 1 << 3 << QStringList{"3,2=ff"} << 1 << 3 << QStringList{"3,2"} << "";
        QTest::newRow("headings") << 1 << 3 << QStringList{"0,1=A", "2,0=B", "0,0=C"} << 1 << 3 << QStringList{} << "rcx";
        // Rows new to the view were not kept: nobody knows what was painted there.
        QTest::newRow("scrolled down one") << 1 << 3 << QStringList{} << 2 << 3 << QStringList{"4,1", "4,2"} << "c";
        QTest::newRow("scrolled to the last row") << 1 << 3 << QStringList{} << 5 << 3 << QStringList{"5,1", "5,2"} << "c";
        QTest::newRow("view past the end") << 4 << 9 << QStringList{"5,2=ff"} << 4 << 9 << QStringList{"5,2"} << "";
        QTest::newRow("no rows in view") << 1 << 0 << QStringList{"1,1=ff", "0,2=A"} << 1 << 0 << QStringList{} << "r";
    }

    void shownCellsReportWhatMovedSinceTheLastRefresh() {
        QFETCH(int, top);
        QFETCH(int, count);
        QFETCH(QStringList, writes);
        QFETCH(int, secondTop);
        QFETCH(int, secondCount);
        QFETCH(QStringList, cells);
        QFETCH(QString, headings);
        Grid grid("Grid1");
        grid.setSize(6, 3, 1, 1);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 3; ++c) grid.setText(r, c, QStringLiteral("%1.%2").arg(r).arg(c).toStdString());
        }
        ShownCells shown;
        // The first refresh knows nothing: every kept cell is new, and the view paints it.
        const ShownCells::Changes first = shown.refresh(grid, top, count);
        QCOMPARE(int(first.cells.size()), std::max(0, std::min(top + count, 6) - top) * 2);
        for (const QString& write : writes) {
            const QStringList parts = write.split(QLatin1Char('='));
            const QStringList at = parts[0].split(QLatin1Char(','));
            grid.setText(at[0].toInt(), at[1].toInt(), parts[1].toStdString());
        }
        const ShownCells::Changes second = shown.refresh(grid, secondTop, secondCount);
        QCOMPARE(cellNames(second.cells), cells);
        QString changedHeadings;
        if (second.headingRow) changedHeadings += QLatin1Char('r');
        if (second.headingCol) changedHeadings += QLatin1Char('c');
        if (second.corner) changedHeadings += QLatin1Char('x');
        QCOMPARE(changedHeadings, headings);
        // What is shown is the grid as the refresh found it, kept or read through.
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 3; ++c) QCOMPARE(shown.text(grid, r, c), grid.text(r, c));
        }
    }

    // The view shows the grid as the last refresh found it, so what is painted at any time
    // is one moment of it; a refresh repaints the cells that changed since, not the grid.
    void gridRefreshRepaintsTheChangedCellsAlone() {
        ShownRamGrid shown;
        QVERIFY(shown.ready());
        Grid& model = shown.model;
        GridView* view = shown.view;
        const QAbstractItemModel& items = shown.items();
        QVERIFY(settleViews());
        PaintRecorder cells(*view->viewport());
        PaintRecorder rowHeadings(*view->verticalHeader()->viewport());

        model.setText(4, 1, "$aa");
        model.setText(6, 1, "$bb");
        QVERIFY(settleViews());
        QCoreApplication::processEvents();
        QCOMPARE(items.index(3, 0).data().toString(), QStringLiteral("$aa"));
        QCOMPARE(items.index(5, 0).data().toString(), QStringLiteral("$bb"));
        const QRect changed = view->visualRect(items.index(3, 0)) | view->visualRect(items.index(5, 0));
        QVERIFY2(!cells.painted.isEmpty() && changed.contains(cells.painted.boundingRect()),
                 qPrintable(QStringLiteral("painted %1 rows of cells").arg(cells.painted.boundingRect().height())));
        QCOMPARE(rowHeadings.paints, 0);

        // A heading changed: the headings repaint and show it.
        model.setText(2, 0, "beef");
        QVERIFY(settleViews());
        QCoreApplication::processEvents();
        QCOMPARE(items.headerData(1, Qt::Vertical).toString(), QStringLiteral("beef"));
        QVERIFY(rowHeadings.paints > 0);

        // Rows scrolled into view show what they hold, and keep up after.
        model.setText(300, 1, "$cc");
        model.setTopRow(290);
        QVERIFY(settleViews());
        QCOMPARE(items.index(299, 0).data().toString(), QStringLiteral("$cc"));
        model.setText(300, 1, "$dd");
        QVERIFY(settleViews());
        QCOMPARE(items.index(299, 0).data().toString(), QStringLiteral("$dd"));
    }

    // The current cell's tint follows the model at the refresh, whichever way it moved.
    void gridTintFollowsTheCurrentCell() {
        ShownRamGrid shown;
        QVERIFY(shown.ready());
        Grid& model = shown.model;
        GridView* view = shown.view;
        const QAbstractItemModel& items = shown.items();
        const auto tinted = [&](int gridRow) { return items.index(gridRow - 1, 0).data(Qt::BackgroundRole).isValid(); };
        model.setCurrentCell(3, 1);
        QVERIFY(settleViews());
        QVERIFY(tinted(3));
        model.setCurrentCell(4, 1);
        model.setCurrentCell(5, 1);
        QVERIFY(settleViews());
        QVERIFY(!tinted(3) && !tinted(4) && tinted(5));
        // The user's own move reaches the model and the tint at once.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(model.row(), 6);
        QVERIFY(settleViews());
        QVERIFY(!tinted(5) && tinted(6));
    }

    // A register box or the RAM grid changes at every refresh of a run: each repaints
    // alone, and nothing under it (a frame, the window) repaints with it.
    void aChangingBoxOrGridRepaintsNothingUnderIt() {
        TextBox box("Text1");
        box.setGeometry({10, 10, 80, 20});
        Grid grid("Grid1");
        buildRamGrid(grid);
        grid.setGeometry({100, 10, 137, 153});
        Host host;
        QVERIFY(host.ready());
        auto* under = host.place(new QWidget(&host));
        under->setGeometry(0, 0, 300, 200);
        QWidget* edit = host.place(TextBoxBinder::create(box, &host));
        host.place(GridBinder::create(grid, &host));
        QVERIFY(settleViews());
        QCoreApplication::processEvents();
        PaintRecorder underneath(*under);
        PaintRecorder window(host);
        PaintRecorder boxPaints(*edit);
        box.setText("00FF");
        grid.setText(5, 1, "$12");
        grid.setTopRow(3);
        QVERIFY(settleViews());
        QCoreApplication::processEvents();
        QVERIFY(boxPaints.paints > 0);
        QCOMPARE(underneath.paints, 0);
        QCOMPARE(window.paints, 0);
    }

    void gridKeys() {
        Grid model("Grid1");
        buildRamGrid(model);
        // Set before the view exists, so the view has to start on row 5 for Down to reach 6.
        model.setCurrentCell(5, 1);
        std::vector<int> typed;
        // The key comes by reference, so a handler could change it; this one only records it.
        model.onKeyPress = [&](int& key) { typed.push_back(key); };
        Host host;
        QVERIFY(host.ready());
        auto* view = host.place(GridBinder::create(model, &host));
        view->setFocus();

        QTest::keyClicks(view, ">H<h");
        // The model gets character codes, not Qt key codes: Qt::Key_H is the same for both cases,
        // but 'H' and 'h' must arrive as different values.
        QCOMPARE(QList<int>(typed.begin(), typed.end()), (QList<int>{'>', 'H', '<', 'h'}));
        // Keys that are no character move through the grid, and the model follows.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(model.row(), 6);
        // Still four: the arrow key was not passed to onKeyPress.
        QCOMPARE(typed.size(), std::size_t(4));
    }

    void userScrollingMovesTheTopRow() {
        Grid model("Grid1");
        buildRamGrid(model);
        Host host;
        QVERIFY(host.ready());
        auto* view = host.place(GridBinder::create(model, &host));
        // The bar counts whole rows, so 40 puts view row 40, which is grid row 41, at the top.
        view->verticalScrollBar()->setValue(40);
        QCOMPARE(model.topRow(), 41);
        // A later cell write does not pull the view back to where the model was before.
        model.setText(3, 1, "ff");
        // Row 3 is scrolled out of sight. The tick is awaited because a refresh is when an
        // outdated top row would be put back.
        QVERIFY(waitForRefreshTick());
        QCOMPARE(topGridRow(*view), 41);
    }

    // --- option buttons ----------------------------------------------------------------

    void optionButtons() {
        OptionGroup registers("Option1", {"A", "B", "D"});
        OptionGroup modes("Option2", {"IMM", "DIR"});
        std::vector<int> clicks;
        registers.onClick = [&](int index) { clicks.push_back(index); };
        registers.click(0);
        modes.click(1);
        // The marks are set before there are buttons, so these must take them from the model. The
        // record is emptied so that it holds only what the mouse does.
        clicks.clear();
        int moves = 0;
        registers[2].onMouseMove = [&] { ++moves; };
        Host host;
        QVERIFY(host.ready());
        // All the groups share one parent, as on the main window.
        std::vector<QRadioButton*> buttons;
        // The buttons go into one flat list: 0 to 2 are the registers, 3 and 4 the modes. The
        // marks below are in that order.
        for (OptionGroup* group : {&registers, &modes}) {
            for (int i = 0; i < group->count(); ++i) {
                (*group)[i].setGeometry({10 + 60 * i, group == &registers ? 10 : 50, 55, 25});
                buttons.push_back(host.place(OptionButtonBinder::create((*group)[i], &host)));
            }
        }
        auto marks = [&] {
            QList<bool> shown;
            for (QRadioButton* button : buttons) shown << button->isChecked();
            return shown;
        };
        // One mark in each group. Qt by default lets only one radio button among those with the
        // same parent be checked, so the binder has to keep the groups apart itself.
        QCOMPARE(marks(), (QList<bool>{true, false, false, false, true}));
        QCOMPARE(buttons[1]->text(), QStringLiteral("B"));

        // Qt heeds a click only within the button's hit area, which need not fill the widget, so
        // the click is aimed at the mark and not at the centre.
        const QPoint onTheMark(6, 12);
        QTest::mouseClick(buttons[2], Qt::LeftButton, {}, onTheMark);
        QCOMPARE(clicks, std::vector<int>{2});
        QCOMPARE(registers.selected(), 2);
        QCOMPARE(marks(), (QList<bool>{false, false, true, false, true}));  // the other group keeps its mark

        // A click on the marked button leaves it marked; the group's Click runs again.
        QTest::mouseClick(buttons[2], Qt::LeftButton, {}, onTheMark);
        // A second click on a checked radio button changes no state, so Qt sends clicked but not
        // toggled. The model's Click must not depend on the state changing.
        QCOMPARE(clicks, (std::vector<int>{2, 2}));
        QVERIFY(buttons[2]->isChecked());

        registers.select(1);
        // The change comes from the model here and shows without waiting for a tick.
        QCOMPARE(marks(), (QList<bool>{false, true, false, false, true}));
        registers[0].setCaption("&Acc");
        QCOMPARE(buttons[0]->text(), QStringLiteral("&Acc"));

        QTest::mouseMove(buttons[2], QPoint(5, 5));
        // Two different points, since a move to where the pointer already stands may bring no
        // event. How many arrive is not fixed, so one is enough, and QTRY_VERIFY runs the event
        // loop until it does.
        QTest::mouseMove(buttons[2], QPoint(8, 6));
        QTRY_VERIFY(moves >= 1);
    }

    // --- check boxes -------------------------------------------------------------------

    void checkBox() {
        CheckBox model("BitIn(0)");
        model.setCaption("Col &0");
        model.setGeometry({10, 10, 80, 25});
        int clicks = 0;
        model.onClick = [&] { ++clicks; };
        Host host;
        QVERIFY(host.ready());
        auto* box = host.place(CheckBoxBinder::create(model, &host));
        QCOMPARE(box->text(), QStringLiteral("Col &0"));
        QVERIFY(!box->isChecked());

        const QPoint onTheTick(6, 12);
        QTest::mouseClick(box, Qt::LeftButton, {}, onTheTick);
        QCOMPARE(model.value(), 1);
        QCOMPARE(clicks, 1);
        QTest::mouseClick(box, Qt::LeftButton, {}, onTheTick);
        QCOMPARE(model.value(), 0);
        // A value set in the model goes the other way and ticks the box at once.
        model.setValue(1);
        QVERIFY(box->isChecked());

        // Locked: the user's clicks do nothing, the window's own values still show.
        model.setEnabled(false);
        QTest::mouseClick(box, Qt::LeftButton, {}, onTheTick);
        QCOMPARE(model.value(), 1);
        model.setValue(0);
        QVERIFY(!box->isChecked());
    }

    void checkBoxShowsWhatTheHandlerLeft() {
        // A handler that refuses the change: the box shows the model, not the click.
        CheckBox model("BitOut(0)");
        model.setGeometry({10, 10, 80, 25});
        // Qt ticks the box before it reports the click. The handler then puts the model back to 0,
        // so the binder has to copy the value to the box again after the handler returns.
        model.onClick = [&] { model.setValue(0); };
        Host host;
        QVERIFY(host.ready());
        auto* box = host.place(CheckBoxBinder::create(model, &host));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 12));
        QCOMPARE(model.value(), 0);
        QVERIFY(!box->isChecked());
    }

    // --- labels, frames, tab strips -------------------------------------------------------

    void labelsAndFrames() {
        CaptionedControl label("Label3");
        label.setCaption("Accumulators");
        label.setGeometry({10, 10, 160, 30});
        Frame frame("Frame1");
        frame.setCaption("&Register");
        frame.setGeometry({10, 50, 80, 100});
        int frameMoves = 0;
        frame.onMouseMove = [&] { ++frameMoves; };
        Host host;
        QVERIFY(host.ready());
        auto* shownLabel = host.place(CaptionBinder::createLabel(label, &host));
        auto* box = host.place(CaptionBinder::createFrame(frame, &host));
        QCOMPARE(shownLabel->text(), QStringLiteral("Accumulators"));
        QCOMPARE(box->title(), QStringLiteral("&Register"));
        // The title keeps the access mark for Qt to draw as a mnemonic, while the accessible name,
        // meant for screen readers, is given without it.
        QCOMPARE(box->accessibleName(), QStringLiteral("Register"));

        label.setCaption("&Flags");
        QCOMPARE(shownLabel->text(), QStringLiteral("&Flags"));
        QCOMPARE(shownLabel->accessibleName(), QStringLiteral("Flags"));
        // The access mark is drawn as a mnemonic, not as an "&": the label takes the room of "Flags".
        QLabel plain(QStringLiteral("Flags"));
        // The size hint depends on font and word wrap, so the plain label takes the same settings
        // and only the text is compared. A visible "&" would make the shown label wider.
        plain.setFont(shownLabel->font());
        plain.setWordWrap(true);
        QCOMPARE(shownLabel->sizeHint().width(), plain.sizeHint().width());
        frame.setCaption("Addr Md");
        QCOMPARE(box->title(), QStringLiteral("Addr Md"));

        QTest::mouseMove(box, QPoint(30, 60));
        QTest::mouseMove(box, QPoint(32, 62));
        QTRY_VERIFY(frameMoves >= 1);
    }

    void tabStrip() {
        TabStrip model("Tabbed1");
        model.setTabs({"This", "will", "&be"});
        model.setGeometry({0, 0, 300, 150});
        Host host;
        QVERIFY(host.ready());
        auto* strip = host.place(TabStripBinder::create(model, &host));
        QTabBar& bar = strip->bar();
        QCOMPARE(bar.count(), 3);
        QCOMPARE(bar.tabText(2), QStringLiteral("&be"));
        QCOMPARE(bar.currentIndex(), 0);

        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
        QCOMPARE(model.selectedTab(), 1);
        model.setSelectedTab(2);
        // The user's click reached the model above; here the model moves the bar.
        QCOMPARE(bar.currentIndex(), 2);
        model.setSelectedTab(3);  // no such tab
        // Three tabs are numbered 0 to 2, so 3 is one past the end. The model keeps 2 and the bar
        // does not move.
        QCOMPARE(model.selectedTab(), 2);
        QCOMPARE(bar.currentIndex(), 2);

        const std::vector<std::string> eight{"This", "will", "be", "used", "to", "sort", "instrns.", "NextV"};
        model.setTabs(eight);
        QCOMPARE(bar.count(), 8);
        QCOMPARE(bar.tabText(7), QStringLiteral("NextV"));
        // New tabs start again at the first, although tab 2 was selected before.
        QCOMPARE(bar.currentIndex(), 0);
        // The bar keeps the width of the model's geometry however many tabs it has to fit in.
        QCOMPARE(bar.width(), 300);
    }

    // --- picture boxes and decorations ----------------------------------------------------

    void pictureBoxPaintsItsLines() {
        PictureBox model("Picture2(0)");
        model.setGeometry({0, 0, 80, 144});
        // Colours hold blue in the high byte, then green, then red in the low one. So 0x000080 is
        // red 128, the ink expected below.
        model.setBackColour(0xFFFFFF);
        model.setForeColour(0x000080);  // dark red
        model.setFontName("Fixedsys");
        Host host;
        QVERIFY(host.ready());
        auto* picture = host.place(PictureBoxBinder::create(model, &host));
        const QColor ink(128, 0, 0);
        const QColor paper(255, 255, 255);
        // Lines and columns both count from 0.
        auto centre = [&](int line, int column) { return picture->cellRect(line, column).center(); };

        QCOMPARE(pixelAt(*picture, centre(0, 1)), paper);
        model.print(" \x80\x80\x80\x80\x80 \r\x80     \x80");
        QCOMPARE(pixelAt(*picture, centre(0, 0)), paper);
        QCOMPARE(pixelAt(*picture, centre(0, 1)), ink);
        QCOMPARE(pixelAt(*picture, centre(0, 5)), ink);
        QCOMPARE(pixelAt(*picture, centre(0, 6)), paper);
        QCOMPARE(pixelAt(*picture, centre(1, 0)), ink);
        QCOMPARE(pixelAt(*picture, centre(1, 3)), paper);
        QCOMPARE(pixelAt(*picture, centre(1, 6)), ink);
        // Marks fill their cells, so a mark under a mark joins it.
        QCOMPARE(pixelAt(*picture, picture->cellRect(1, 0).topLeft()), ink);
        // The \x80 byte is swapped for a Unicode character, given here in UTF-8, and the rest
        // passes unchanged. The space also ends the hex escape, which would otherwise take the 8
        // as another digit.
        QCOMPARE(PictureBoxView::shownLine("\x80 8"), QString::fromUtf8("\xe2\x96\x88 8"));

        // Cells are of one width whatever the characters.
        QCOMPARE(picture->cellRect(0, 3).left(), 3 * picture->cellRect(0, 0).width());

        // Clearing also takes the print position back to the start, so the "8" lands in cell 0, 0.
        model.cls();
        QCOMPARE(pixelAt(*picture, centre(0, 1)), paper);
        model.print("8");
        // Rendered once for the whole count, where pixelAt would draw the widget anew for each
        // pixel.
        QImage image(picture->size(), QImage::Format_ARGB32);
        picture->render(&image);
        int inked = 0;
        const QRect cell = picture->cellRect(0, 0);
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // Any pixel that is not exactly paper counts as inked, smoothed edges included, so the
            // bounds are loose.
            for (int y = cell.top(); y <= cell.bottom(); ++y) inked += image.pixelColor(x, y) != paper;
        }
        QVERIFY(inked > 4);                               // a glyph,
        QVERIFY(inked < cell.width() * cell.height());  // not a block
    }

    void lampIsAColouredBox() {
        PictureBox lamp("Picture1(7)");
        lamp.setGeometry({0, 0, 40, 100});
        lamp.setBackColour(0xFFFFFF);
        Host host;
        QVERIFY(host.ready());
        auto* view = host.place(PictureBoxBinder::create(lamp, &host));
        QCOMPARE(pixelAt(*view, QPoint(20, 50)), QColor(255, 255, 255));
        // This colour shows the byte order: read as red, green, blue it would come out dark blue.
        // White and grey look the same either way.
        lamp.setBackColour(0x000080);
        QCOMPARE(pixelAt(*view, QPoint(20, 50)), QColor(128, 0, 0));
        lamp.setBackColour(0xC0C0C0);
        QCOMPARE(pixelAt(*view, QPoint(20, 50)), QColor(192, 192, 192));
    }

    void decorations() {
        Decoration line("Line3", DecorationKind::Line);
        line.setLine(10, 40, 90, 40);
        line.setForeColour(0xFF0000);  // blue
        Decoration shape("Shape1", DecorationKind::Shape);
        shape.setGeometry({100, 10, 50, 30});
        shape.setForeColour(0x0000FF);
        shape.setBackColour(0x00FFFF);
        Host host;
        QVERIFY(host.ready());
        auto* rule = host.place(DecorationBinder::create(line, &host));
        auto* box = host.place(DecorationBinder::create(shape, &host));
        // Both ends belong to the line, so 10 to 90 takes 81 pixels, and a level line is one pixel
        // high.
        QCOMPARE(rule->geometry(), QRect(10, 40, 81, 1));
        QCOMPARE(pixelAt(*rule, QPoint(40, 0)), QColor(0, 0, 255));
        QCOMPARE(pixelAt(*box, QPoint(0, 15)), QColor(255, 0, 0));     // the outline
        // 0x00FFFF is full green and full red, so yellow. The point is the middle of the 50 by 30
        // box, well inside the outline.
        QCOMPARE(pixelAt(*box, QPoint(25, 15)), QColor(255, 255, 0));  // the fill
        // The mouse goes to what lies under them.
        QVERIFY(rule->testAttribute(Qt::WA_TransparentForMouseEvents));

        // Drawn from its lower end up: the same rule.
        line.setLine(20, 70, 20, 10);
        // From y 70 up to 10 the widget starts at the smaller value and is 61 high. Both end
        // pixels are then checked, as a size of 60 would lose one.
        QCOMPARE(rule->geometry(), QRect(20, 10, 1, 61));
        QCOMPARE(pixelAt(*rule, QPoint(0, 0)), QColor(0, 0, 255));
        QCOMPARE(pixelAt(*rule, QPoint(0, 60)), QColor(0, 0, 255));
    }
};

QTEST_MAIN(ViewTests)
#include "views_tests.moc"
