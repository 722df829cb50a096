// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a person meets it, through its real widgets: the start-up state, the
// F3 and write-switch items, typing into the register panel, filling RAM rows with the
// mouse, the resize rule, and the two board windows.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "boards/PortMap.h"
#include "qt/BoardWindows.h"
#include "qt/MainWindow.h"
#include "qt/binders/GridBinder.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/rig/WindowRig.h"

using namespace hc11;
using namespace hc11::qt;
using hc11::qt::test::waitForRefreshTick;

namespace {

// The loaded main window model in its window, shown and active, with its board windows.
struct ShownWindow {
    // Members are built in declaration order, so the rig exists before the window reads its form,
    // and the window before the boards refer to it. Reordering the fields would break that.
    ShownWindow() : window(rig.form), boards(rig.parts.ports, window) {
        window.bindControls(rig.parts.menus.bar);
        window.move(rig.form.left(), rig.form.top());
        window.resize(rig.form.width(), rig.form.height());
        window.show();
        // Activation is only a request to the window system, which is why tests call ready()
        // before sending keys.
        window.activateWindow();
    }
    // Returns false if the window does not become active before Qt's time-out; the QVERIFY around
    // it then ends the test.
    bool ready() { return QTest::qWaitForWindowActive(&window); }
    // Looks the widget up by object name at any depth. A wrong name or a wrong W gives null, and
    // most callers dereference the result unchecked.
    template <typename W = QWidget>
    W* widget(const char* name) { return window.findChild<W*>(QString::fromLatin1(name)); }
    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); }

    hc11::test::WindowRig rig;
    MainWindow window;
    BoardWindows boards;
};

// Types into a single-line box as a person does: everything selected and deleted first.
void retype(QLineEdit* edit, const QString& keys) {
    // Nothing here commits the entry: the caller sends the ending key itself.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

// Rows count from 1 here and from 0 in the view, so address $001 is passed as row 2 and read back
// as view row 1. The point is in viewport coordinates, so mouse events must go to the viewport,
// not the grid.
QPoint centreOfRow(const GridView& view, int row) {
    return QPoint(view.columnWidth(0) / 2, view.rowViewportPosition(row - 1) + view.rowHeight(row - 1) / 2);
}

// Draws the widget into an image and counts exact colour matches; blended edge pixels do not
// count.
int pixelsOf(QWidget& widget, const QColor& colour) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    widget.render(&image);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace

// Qt Test runs each private slot as a separate test. Each one builds its own ShownWindow, so
// registers, RAM and open boards do not carry over.
class WindowTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpState() {
        ShownWindow shown;
        QVERIFY(shown.ready());
        QCOMPARE(shown.window.windowTitle(), QStringLiteral("68HC11 CPU"));
        // isVisible() is also false while a parent is hidden, so this check means something only
        // once the window is up.
        QVERIFY(!shown.widget("InstructionList")->isVisible());
        QCOMPARE(shown.action("mnuInstrnListShow")->text(), QStringLiteral("&Show"));
        QCOMPARE(shown.action("mnuInstrnListWrite")->text(), QStringLiteral("Don't write instructions"));
        QVERIFY(shown.action("mnuRunHideButt")->isVisible());
        QVERIFY(!shown.action("mnuRunShowButt")->isVisible());
        // The first three pairs start on index 0, the fourth on index 1. The name is passed as the
        // message so a failure tells which button was wrong.
        for (const char* marked : {"Option1(0)", "Option2(0)", "Option3(0)", "Option4(1)"}) {
            QVERIFY2(shown.widget<QRadioButton>(marked)->isChecked(), marked);
        }
        for (const char* clear : {"Option1(1)", "Option2(1)", "Option3(1)", "Option4(0)"}) {
            QVERIFY2(!shown.widget<QRadioButton>(clear)->isChecked(), clear);
        }
        // The flags start clear: greater, signed and unsigned.
        QCOMPARE(shown.widget<QPlainTextEdit>("Text6")->toPlainText(), QStringLiteral(" S:>  \nUS:>  "));
        QCOMPARE(shown.widget<QLineEdit>("Text5")->text(), QStringLiteral("This is it"));
    }

    void f3ShowsAndHidesTheList() {
        ShownWindow shown;
        QVERIFY(shown.ready());
        QTest::keyClick(&shown.window, Qt::Key_F3);
        QVERIFY(shown.widget("InstructionList")->isVisible());
        QCOMPARE(shown.action("mnuInstrnListShow")->text(), QStringLiteral("&Hide"));
        QTest::keyClick(&shown.window, Qt::Key_F3);
        QVERIFY(!shown.widget("InstructionList")->isVisible());
        QCOMPARE(shown.action("mnuInstrnListShow")->text(), QStringLiteral("&Show"));
    }

    void writeSwitchToggles() {
        ShownWindow shown;
        QVERIFY(shown.ready());
        QAction* write = shown.action("mnuInstrnListWrite");
        // Triggering twice proves the item returns to its first wording rather than switching one
        // way.
        write->trigger();
        QCOMPARE(write->text(), QStringLiteral("Write instructions"));
        write->trigger();
        QCOMPARE(write->text(), QStringLiteral("Don't write instructions"));
    }

    void registerBoxesTakeDigitsAndCommit() {
        ShownWindow shown;
        QVERIFY(shown.ready());
        auto* binaryB = shown.widget<QLineEdit>("Text1(1)");
        retype(binaryB, QStringLiteral("101"));
        // Until it is committed, the box keeps the digits as typed, without padding.
        QCOMPARE(binaryB->text(), QStringLiteral("101"));
        QTest::keyClick(binaryB, Qt::Key_Return);
        QVERIFY(waitForRefreshTick());
        // Binary 101 is 4 + 1 = 5, padded to eight digits in two groups of four. The hex box of
        // the same index follows with 05.
        QCOMPARE(binaryB->text(), QStringLiteral("0000 0101"));
        QCOMPARE(shown.widget<QLineEdit>("Text2(1)")->text(), QStringLiteral("05"));
        // Reads the register itself, so the test does not rest on the boxes agreeing with each
        // other.
        QCOMPARE(shown.rig.machine().reg(kRegB), 5);

        auto* hexA = shown.widget<QLineEdit>("Text2(0)");
        retype(hexA, QStringLiteral("A"));
        QCOMPARE(hexA->text(), QStringLiteral("a"));
        // G is no hex digit: it is not added to the text but ends the entry, so "a" becomes 0a, or
        // 0000 1010 in binary.
        QTest::keyClick(hexA, Qt::Key_G);
        QVERIFY(waitForRefreshTick());
        QCOMPARE(hexA->text(), QStringLiteral("0a"));
        QCOMPARE(shown.widget<QLineEdit>("Text1(0)")->text(), QStringLiteral("0000 1010"));

        retype(hexA, QStringLiteral("3"));
        // Backspace commits too instead of erasing: the 3 survives and becomes 03.
        QTest::keyClick(hexA, Qt::Key_Backspace);
        QVERIFY(waitForRefreshTick());
        QCOMPARE(hexA->text(), QStringLiteral("03"));
        QCOMPARE(shown.rig.machine().reg(kRegA), 3);
    }

    void gridRowsAreFilledWithTheMouse() {
        ShownWindow shown;
        QVERIFY(shown.ready());
        auto* grid = shown.widget<GridView>("Grid1");
        QWidget* cells = grid->viewport();

        // The answer must be queued before the click, because RAM is checked as soon as the click
        // returns. The $ marks hex: $41 is 4 * 16 + 1 = 65.
        shown.rig.platform.answerInputs({"$41"});
        QTest::mouseClick(cells, Qt::LeftButton, {}, centreOfRow(*grid, 1 + 0x001));
        QCOMPARE(shown.rig.machine().ram(0x001), 65);
        QVERIFY(waitForRefreshTick());
        QCOMPARE(grid->model()->index(0x001, 0).data().toString(), QStringLiteral("41"));

        // Clears earlier messages so that the count below covers the drag alone.
        shown.rig.platform.clearShown();
        // Without the $ the answer is decimal, so 20 appears in the cells as hex 14.
        shown.rig.platform.answerInputs({"20"});
        // The drag runs upwards, from $004 to $002, yet the prompt must name the lower address
        // first.
        const QPoint from = centreOfRow(*grid, 1 + 0x004), to = centreOfRow(*grid, 1 + 0x002);
        QTest::mousePress(cells, Qt::LeftButton, {}, from);
        QTest::mouseMove(cells, to);
        QTest::mouseRelease(cells, Qt::LeftButton, {}, to);
        // One prompt serves the whole range, not one per row.
        QCOMPARE(shown.rig.platform.shown().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(shown.rig.platform.shown()[0].title), QStringLiteral("RAM Values"));
        QVERIFY(QString::fromStdString(shown.rig.platform.shown()[0].text).contains(QStringLiteral("$002 to $004")));
        QVERIFY(waitForRefreshTick());
        for (int address : {0x002, 0x003, 0x004}) {
            QCOMPARE(grid->model()->index(address, 0).data().toString(), QStringLiteral("14"));
        }
    }

    void aSmallWindowKeepsThirtyUnitsForTheLists() {
        ShownWindow shown;
        QVERIFY(shown.ready());
        QWidget& surface = shown.window.surface();
        QWidget* status = shown.widget("Text5");
        // QRect::bottom() is top + height - 1, hence the + 1 to get the edge.
        QCOMPARE(status->geometry().bottom() + 1, surface.height());
        QCOMPARE(status->width(), surface.width());

        shown.window.resize(400, 280);
        // Layout may follow the resize later, so this polls instead of comparing once.
        QTRY_COMPARE(status->geometry().bottom() + 1, surface.height());
        // The room left above the status box is under 30, so the heights of 30 checked next come
        // from the minimum and not from the space available.
        QVERIFY(status->y() - shown.widget("Labels(0)")->y() - 1 < 30);
        for (const char* lower : {"Labels(0)", "Labels(1)", "Grid1"}) QCOMPARE(shown.widget(lower)->height(), 30);
        QCOMPARE(status->width(), surface.width());
    }

    void boardsShowInWindowsOfTheirOwn() {
        ShownWindow shown;
        QVERIFY(shown.ready());
        // The board view does not exist until its menu item is first triggered.
        QVERIFY(shown.boards.ledsView() == nullptr);
        shown.action("mnuKPLEDShow")->trigger();
        FormView* leds = shown.boards.ledsView();
        QVERIFY(leds != nullptr);
        // Being exposed is enough here, as this board gets no keys; the keypad below must be
        // active.
        QVERIFY(QTest::qWaitForWindowExposed(leds));
        QCOMPARE(leds->windowTitle(), QStringLiteral("Ide_leds"));

        shown.rig.setRam(kPortLedData, 0x41);
        QVERIFY(waitForRefreshTick());
        const QColor lit(128, 0, 0), unlit(192, 192, 192);
        for (int lamp = 0; lamp < 8; ++lamp) {
            QWidget* box = leds->findChild<QWidget*>(QStringLiteral("Picture1(%1)").arg(lamp));
            QVERIFY(box != nullptr);
            // Lamp n shows bit 7 - n. 0x41 is 64 + 1, so bit 6 lights lamp 1 and bit 0 lights lamp
            // 7.
            const bool on = lamp == 1 || lamp == 7;  // bits 6 and 0
            QCOMPARE(box->palette().color(box->backgroundRole()), on ? lit : unlit);
        }

        shown.action("mnuKPShow")->trigger();
        FormView* keypad = shown.boards.keypadView();
        QVERIFY(keypad != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(keypad));
        QWidget* units = keypad->findChild<QWidget*>(QStringLiteral("Picture2(0)"));
        const QColor digitInk(128, 0, 0);
        // A zero count beforehand proves that the ink found later comes from the writes below.
        QCOMPARE(pixelsOf(*units, digitInk), 0);
        // The segment data goes in first so that it is in place when the enable bit rises.
        shown.rig.setRam(kPortSegmentData, 0x06);  // segments B and C: a one
        shown.rig.setRam(kPortLatch, 0x01);          // digit 0's enable rises
        QVERIFY(waitForRefreshTick());
        QVERIFY(pixelsOf(*units, digitInk) > 0);

        // F5 on a key brings the main window forward.
        QWidget* key = keypad->findChild<QWidget*>(QStringLiteral("keyb(5)"));
        key->setFocus();
        QTest::keyClick(key, Qt::Key_F5);
        // The change of active window can arrive late, so this retries until it does.
        QTRY_COMPARE(QApplication::activeWindow(), &shown.window);
    }
};

QTEST_MAIN(WindowTests)
#include "window_tests.moc"
