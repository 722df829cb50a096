// SPDX-License-Identifier: GPL-3.0-or-later
// The marks a person reads in the main window: the gutter beside the instruction list, where
// a click toggles a breakpoint and each breakpoint is a red dot at every zoom, and the RAM
// grid's changed cells, navy and bold.

#include <QHeaderView>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "machine/InstructionSet.h"
#include "qt/Zoom.h"
#include "qt/binders/GridBinder.h"
#include "qt/binders/ListGutter.h"
#include "tests/qt/ClassroomWindow.h"
#include "tests/qt/QtTestSupport.h"

using namespace hc11;
using namespace hc11::qt;
using hc11::qt::test::ClassroomWindow;
using hc11::qt::test::settleViews;

namespace {

// The limits let through slightly blended reds but not pale edge pixels or the white background,
// whose green and blue are far above 90.
bool reddish(const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }

// The red pixels of the gutter beside each row of the list on screen.
std::vector<int> redBesideRows(ListGutter& gutter, const QListWidget& list) {
    // The gutter is drawn into an image of its own size on white, so the result does not depend on
    // what else is on the screen.
    QImage image(gutter.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    gutter.render(&image);
    std::vector<int> red(static_cast<std::size_t>(list.count()), 0);
    for (int y = 0; y < image.height(); ++y) {
        const int row = gutter.lineAt(y);
        // A negative row means that no line lies at this height, as below the last item.
        if (row < 0) continue;
        for (int x = 0; x < image.width(); ++x) red[static_cast<std::size_t>(row)] += reddish(image.pixelColor(x, y));
    }
    return red;
}

// The height is measured in the list's viewport but used for clicks in the gutter, so the two must
// start at the same top edge. The row has to be scrolled into view.
int rowCentre(const QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center().y(); }

}  // namespace

class MarksTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test and data row. The zoom is shared by the whole process, so
    // a level left at 200 would carry over into the next one.
    void cleanup() { Zoom::instance().actualSize(); }

    void gutterClickTogglesABreakpointDrawnAsADot_data() {
        QTest::addColumn<int>("zoom");
        for (int percent : {Zoom::kSmallest, 200, Zoom::kLargest}) QTest::newRow(qPrintable(QString::number(percent))) << percent;
    }
    void gutterClickTogglesABreakpointDrawnAsADot() {
        QFETCH(int, zoom);
        // Declared before the window, so the folder with its settings file outlasts it.
        QTemporaryDir dir;
        ClassroomWindow shown(dir.filePath(QStringLiteral("settings.ini")));
        MainWindowParts& parts = shown.rig.parts;
        for (int i = 0; i < 5; ++i) shown.rig.addLine(code::INC, kRegA, kModeImmediate, "");
        parts.InstructionList.setVisible(true);
        // Row 0 is selected and row 2 is clicked later, so a click that wrongly moved the
        // selection would show.
        parts.InstructionList.setListIndex(0);
        QVERIFY(shown.show());
        // Changed after the window is shown, so the list and gutter must adapt while open.
        Zoom::instance().setPercent(zoom);
        QVERIFY(settleViews());

        auto* list = dynamic_cast<GutteredList*>(shown.widget(parts.InstructionList));
        QVERIFY(list != nullptr);
        ListGutter* gutter = list->gutter();
        QVERIFY(gutter != nullptr && gutter->isVisible());
        QCOMPARE(gutter->width(), Zoom::instance().pixels(kBreakpointGutterWidth));
        // The gutter is inside the list's own rectangle, which stays where the window puts it.
        QCOMPARE(list->geometry(), Zoom::instance().pixels(parts.InstructionList.geometry()));
        QVERIFY(list->viewport()->geometry().left() >= gutter->geometry().right());
        // No dots yet, so any red found later comes from a breakpoint.
        QCOMPARE(redBesideRows(*gutter, *list), std::vector<int>(5, 0));

        QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(gutter->width() / 2, rowCentre(*list, 2)));
        QCOMPARE(parts.breakpointsMenu.breakpoints.lines(), std::vector<int>{2});
        QCOMPARE(parts.InstructionList.listIndex(), 0);  // the click selects nothing
        QVERIFY(settleViews());
        const std::vector<int> red = redBesideRows(*gutter, *list);
        // Every row is checked, so a dot that spills into a neighbour fails too. For row 2 in a
        // gutter 20 pixels wide, more than 20 * 20 / 4 = 100 red pixels are needed.
        for (int row = 0; row < 5; ++row) {
            const QByteArray where = "row " + QByteArray::number(row);
            // A dot big enough to read: more than a quarter of a square as wide as the gutter.
            if (row == 2) QVERIFY2(red[2] > gutter->width() * gutter->width() / 4, where.constData());
            else QVERIFY2(red[static_cast<std::size_t>(row)] == 0, where.constData());
        }

        // Ctrl+B's breakpoints show the same way, and the dots follow their lines.
        parts.InstructionList.setListIndex(4);
        parts.menu("mnuInstrnToggleBreakpoint").click();
        // Inserting a copy of the first line at the top moves the others down by one: breakpoints
        // on 2 and 4 must now show on 3 and 5.
        parts.InstructionList.addItem(parts.InstructionList.list(0), 0);
        QVERIFY(settleViews());
        std::vector<int> moved = redBesideRows(*gutter, *list);
        QVERIFY(moved[3] > 0 && moved[5] > 0);
        QCOMPARE(moved[2] + moved[4], 0);

        // A second click on a marked line clears its breakpoint and leaves the one on 5 alone.
        QTest::mouseClick(gutter, Qt::LeftButton, {}, QPoint(gutter->width() / 2, rowCentre(*list, 3)));
        QCOMPARE(parts.breakpointsMenu.breakpoints.lines(), std::vector<int>{5});
        QVERIFY(settleViews());
        QCOMPARE(redBesideRows(*gutter, *list)[3], 0);
    }

    void changedRamCellsAreNavyAndBold() {
        QTemporaryDir dir;
        ClassroomWindow shown(dir.filePath(QStringLiteral("settings.ini")));
        MainWindowParts& parts = shown.rig.parts;
        QVERIFY(shown.show());
        auto* grid = dynamic_cast<GridView*>(shown.widget(parts.Grid1));
        QVERIFY(grid != nullptr);
        // Row is the address, and the single column used is 0.
        const auto cell = [grid](int address) { return grid->model()->index(address, 0); };

        shown.rig.setReg(kRegA, 0x41);
        shown.rig.clickPalette(code::STA, kRegA, kModeExtended, {"$0020"});
        QVERIFY(settleViews());
        // An invalid value for a role leaves the view to its default font and colour.
        QVERIFY2(!grid->model()->data(cell(0x20), Qt::FontRole).isValid(), "off: the cell looks as ever");
        QVERIFY(!grid->model()->data(cell(0x20), Qt::ForegroundRole).isValid());

        parts.menu("mnuNotesMarkChanges").click();
        shown.rig.clickPalette(code::STA, kRegA, kModeExtended, {"$0021"});
        QVERIFY(settleViews());
        QVERIFY(grid->model()->data(cell(0x21), Qt::FontRole).value<QFont>().bold());
        QCOMPARE(grid->model()->data(cell(0x21), Qt::ForegroundRole).value<QColor>(), QColor(0x00, 0x00, 0x80));
        // The store to $0020 came before marking was switched on, and switching it on must not
        // mark it afterwards.
        QVERIFY2(!grid->model()->data(cell(0x20), Qt::FontRole).isValid(), "stored before: not marked");

        // This entry loads a constant and stores nothing, so the mark on $0021 must go without a
        // new one taking its place.
        shown.rig.clickPalette(code::LDA, kRegB, kModeImmediate, {"$01"});
        QVERIFY(settleViews());
        QVERIFY2(!grid->model()->data(cell(0x21), Qt::FontRole).isValid(), "until the next entry");
    }
};

QTEST_MAIN(MarksTests)
#include "marks_tests.moc"
