// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom for a projected screen: the arithmetic that keeps rectangles inside each other,
// the steps and their limits, the main window laid out again at every step (every control
// inside the window and inside its frame, fonts and grid rows growing), exactly the design
// again at Actual Size, the boards, the Notes items, and the zoom kept for the next start.

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <optional>

#include "boards/PortMap.h"
#include "qt/BoardWindows.h"
#include "qt/Classroom.h"
#include "qt/MainWindow.h"
#include "qt/Preferences.h"
#include "qt/Zoom.h"
#include "qt/ZoomItems.h"
#include "qt/binders/GridBinder.h"
#include "tests/qt/ClassroomWindow.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/rig/WindowRig.h"

using namespace hc11;
using namespace hc11::qt;
using hc11::qt::test::ClassroomWindow;
using hc11::qt::test::settleViews;

namespace {

// Moves the one shared Zoom::instance() through its steps and checks three things against it: the
// unit arithmetic, real windows, and the percentage stored in a settings file. Because that object
// outlives each test, cleanup() resets it, and the window tests count on starting at 100 %. They
// show a ClassroomWindow over a settings file in a temporary folder, change the zoom, and let
// settleViews() finish before reading sizes or fonts. What they expect comes from the model's
// rectangles, which stay in design units while the widgets hold pixels.
bool inside(const Geometry& inner, const Geometry& outer) {
    // Touching edges count as inside, so a rectangle is inside itself; a caller looking for
    // enclosing frames has to leave out the control itself.
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace

class ZoomTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test function and data row, also after a failed check has
    // returned early, so no zoom leaks into the next one.
    void cleanup() { Zoom::instance().actualSize(); }

    void stepsAndTheirLimits_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // 100 is the smallest step, so zooming out stays there.
        QTest::newRow("actual size") << 100 << 125 << 100;
        QTest::newRow("a step") << 150 << 175 << 125;
        // A percentage that is no step moves to the nearest step on that side: 133 goes up to 150
        // or down to 125.
        QTest::newRow("between two steps") << 133 << 150 << 125;
        QTest::newRow("the last step below the largest") << 250 << 300 << 200;
        QTest::newRow("largest") << 300 << 300 << 250;
        QTest::newRow("one above the smallest") << 101 << 125 << 100;
    }
    void stepsAndTheirLimits() {
        QFETCH(int, from);
        QFETCH(int, in);
        QFETCH(int, out);
        Zoom& zoom = Zoom::instance();
        // The start is set again before zooming out, since zoomIn() has already moved the shared
        // percentage.
        zoom.setPercent(from);
        zoom.zoomIn();
        QCOMPARE(zoom.percent(), in);
        zoom.setPercent(from);
        zoom.zoomOut();
        QCOMPARE(zoom.percent(), out);
    }

    // setPercent() takes a value out of range to the nearer limit: 99 and -5 become 100, 301
    // becomes 300.
    void percentagesOutsideTheRangeComeInside() {
        Zoom& zoom = Zoom::instance();
        zoom.setPercent(99);
        QCOMPARE(zoom.percent(), 100);
        zoom.setPercent(301);
        QCOMPARE(zoom.percent(), 300);
        zoom.setPercent(-5);
        QCOMPARE(zoom.percent(), 100);
    }

    void rectanglesStayNeighboursAndInsideEachOther() {
        // Sizes such as 13 give fractions at 125 % (16.25), which is where rounding could break
        // the layout. The inner rectangle lies one unit within the outer on each side: its right
        // edge is at 4 + 99 = 103, the outer's at 3 + 101 = 104.
        const Geometry outer{3, 7, 101, 53};
        const Geometry inner{4, 8, 99, 51};
        const Geometry left{0, 0, 13, 9};
        const Geometry right{13, 0, 17, 9};
        Zoom& zoom = Zoom::instance();
        for (int percent : Zoom::kSteps) {
            zoom.setPercent(percent);
            const QString step = QString::number(percent);
            QVERIFY2(zoom.pixels(outer).contains(zoom.pixels(inner)), qPrintable(step));
            // QRect::right() is the last pixel inside the rectangle, hence the + 1. The edge
            // shared at 13 must round to one pixel for both, or a gap or an overlap appears.
            QVERIFY2(zoom.pixels(left).right() + 1 == zoom.pixels(right).left(), qPrintable(step));
            for (int pixels = 0; pixels <= 2000; ++pixels) {
                // Design units from a size fit back into it, a pixel or two short at most.
                const int back = zoom.pixels(zoom.units(pixels));
                // The round trip must not give more than it was given, or content sized in units
                // would outgrow its window. Some loss is unavoidable: at 300 % a unit is three
                // pixels, so 2000 pixels can return 1998 at best.
                QVERIFY2(back <= pixels && pixels - back <= 3, qPrintable(step + " " + QString::number(pixels)));
            }
            // Ten rows of 15 units must fit in 150 units. At 125 % a row is 18.75 pixels: rounded
            // down, ten take 180 of about 187, while 19 each would need 190.
            QVERIFY(zoom.pixelsDown(15) * 10 <= zoom.pixels(150));
        }
    }

    void everyStepKeepsTheLayout() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        QVERIFY(shown.show());
        QVERIFY(settleViews());
        frmCPU_68HC11& form = shown.rig.form;
        MainWindowParts& parts = shown.rig.parts;
        std::vector<Control*> frames;
        for (Control* control : form.controls()) {
            if (control->kind() == ControlKind::Frame) frames.push_back(control);
        }
        // Without a frame the containment check below would pass having compared nothing.
        QVERIFY(!frames.empty());
        QWidget* status = shown.widget(parts.Text5);
        QWidget* label = shown.widget(parts.palette.Frame1);  // a frame without a font size of its own
        const auto* grid = static_cast<GridView*>(shown.widget(parts.Grid1));
        // These hold the previous step's values. Starting at 0 lets the first step pass; after
        // that each step must be strictly larger, which relies on kSteps ascending.
        double lastStatusSize = 0, lastApplicationSize = 0;
        int lastRowHeight = 0, lastWidth = 0;
        for (int percent : Zoom::kSteps) {
            Zoom::instance().setPercent(percent);
            QVERIFY(settleViews());
            const QString step = QString::number(percent) + " %: ";
            const QRect client = shown.window.surface().rect();
            for (Control* control : form.controls()) {
                QWidget* widget = shown.widget(*control);
                // Controls without a widget, and those hidden within the window, are left out of
                // the layout checks.
                if (widget == nullptr || !widget->isVisibleTo(&shown.window)) continue;
                const QString name = step + widget->objectName();
                // The design's rectangle at the zoomed size: the same layout, larger.
                QVERIFY2(widget->geometry() == Zoom::instance().pixels(control->geometry()), qPrintable(name));
                QVERIFY2(client.contains(widget->geometry()), qPrintable(name + " leaves the window"));
                // Enclosing frames are found from the design rectangles, not from widget parents:
                // what a frame encloses in the design it must still enclose in pixels.
                for (Control* frame : frames) {
                    if (frame == control || !inside(control->geometry(), frame->geometry())) continue;
                    QVERIFY2(shown.widget(*frame)->geometry().contains(widget->geometry()),
                             qPrintable(name + " leaves " + shown.widget(*frame)->objectName()));
                }
            }
            // The expected size is worked out from the design's font size at each step, so
            // rounding cannot build up from one step to the next.
            QCOMPARE(status->font().pointSizeF(), parts.Text5.fontSize() * percent / 100.0);
            QVERIFY2(status->font().pointSizeF() > lastStatusSize, qPrintable(step));
            QVERIFY2(QApplication::font().pointSizeF() > lastApplicationSize, qPrintable(step));
            // With no size of its own, this frame has to follow its parent's font at every step.
            QCOMPARE(label->font().pointSizeF(), label->parentWidget()->font().pointSizeF());
            QVERIFY2(grid->verticalHeader()->sectionSize(0) > lastRowHeight, qPrintable(step));
            QVERIFY2(shown.window.width() > lastWidth, qPrintable(step));
            lastStatusSize = status->font().pointSizeF();
            lastApplicationSize = QApplication::font().pointSizeF();
            lastRowHeight = grid->verticalHeader()->sectionSize(0);
            lastWidth = shown.window.width();
        }
        // The loop leaves the zoom at its last step, 300 %, hence the factor 3 on the row's height
        // of 225 twips.
        QCOMPARE(grid->verticalHeader()->sectionSize(0), 225 / kTwipsPerUnit * 3);
    }

    void actualSizeIsTheDesignAgain() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        QVERIFY(shown.show());
        QVERIFY(settleViews());
        const QFont applicationFont = QApplication::font();
        const QSize windowSize = shown.window.size();
        // Copies taken at 100 %, since the widgets themselves change below. Hidden widgets are
        // recorded too, so they must also come back exactly.
        std::map<QWidget*, std::pair<QRect, QFont>> designed;
        for (Control* control : shown.rig.form.controls()) {
            QWidget* widget = shown.widget(*control);
            if (widget == nullptr) continue;
            designed[widget] = {widget->geometry(), widget->font()};
            // At 100 % a widget stands exactly on its model's rectangle.
            if (!widget->isWindow()) QCOMPARE(widget->geometry(), Zoom::instance().pixels(control->geometry()));
        }
        // Large and small jumps, downwards: a layout scaled from its current pixels instead of the
        // design would bring its rounding errors back to 100 %.
        for (int percent : {300, 175, 125}) {
            Zoom::instance().setPercent(percent);
            QVERIFY(settleViews());
        }
        Zoom::instance().actualSize();
        QVERIFY(settleViews());
        QCOMPARE(QApplication::font(), applicationFont);
        QCOMPARE(shown.window.size(), windowSize);
        for (const auto& [widget, shape] : designed) {
            QVERIFY2(widget->geometry() == shape.first, qPrintable(widget->objectName()));
            QVERIFY2(widget->font() == shape.second,
                     qPrintable(widget->objectName() + ": " + widget->font().toString() + " / " + shape.second.toString()));
        }
    }

    void boardWindowsGrowWithTheZoom() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        QVERIFY(shown.show());
        // The board is opened through its menu item first; the view is then fetched and must
        // exist.
        shown.rig.parts.menu("mnuKPLEDShow").click();
        QVERIFY(settleViews());
        FormView* leds = shown.boards.ledsView();
        QVERIFY(leds != nullptr);
        const QSize designed = leds->size();
        const QPoint place = leds->pos();
        Zoom::instance().setPercent(200);
        QVERIFY(settleViews());
        QCOMPARE(leds->size(), designed * 2);
        QCOMPARE(leds->pos(), place);  // a window keeps its place on the screen
        // The board's model lays out in design units still.
        QCOMPARE(Zoom::instance().units(leds->width()), designed.width());
    }

    void notesItemsStepAndAreKept() {
        QTemporaryDir folder;
        const QString settings = folder.filePath("settings.ini");
        {
            ClassroomWindow shown(settings);
            QVERIFY(shown.show());
            QAction* in = shown.action(QStringLiteral("mnuNotesZoomIn"));
            QAction* out = shown.action(QStringLiteral("mnuNotesZoomOut"));
            QAction* actual = shown.action(QStringLiteral("mnuNotesActualSize"));
            QVERIFY(in && out && actual);
            QCOMPARE(in->shortcut(), QKeySequence(QKeySequence::ZoomIn));
            QCOMPARE(out->shortcut(), QKeySequence(QKeySequence::ZoomOut));
            QCOMPARE(actual->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
            QVERIFY(!out->isEnabled());
            // One trigger fewer than there are steps leads from the first step to the last.
            for (int step = 1; step < static_cast<int>(Zoom::kSteps.size()); ++step) in->trigger();
            QCOMPARE(Zoom::instance().percent(), 300);
            QVERIFY(!in->isEnabled());
            out->trigger();
            QCOMPARE(Zoom::instance().percent(), 250);
            QVERIFY(in->isEnabled() && out->isEnabled());
            actual->trigger();
            QCOMPARE(Zoom::instance().percent(), 100);
            // Leaves 125 as the kept value, so the restart below cannot pass merely by falling
            // back to 100.
            in->trigger();
            QCOMPARE(shown.preferences.zoomPercent().value_or(-1), 125);
            // Writes the preferences out before another object reads the same file.
            shown.preferences.sync();
        }
        // With the live zoom back at 100, the 125 expected below can come only from the file.
        Zoom::instance().actualSize();
        // A fresh start over the same settings file.
        const Preferences again(settings);
        QCOMPARE(Classroom::startZoom(std::nullopt, again), 125);
        QCOMPARE(Classroom::startZoom(200, again), 200);  // the command line wins
    }

    void aKeptZoomOutsideTheRangeIsActualSize_data() {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("start");
        // A null string means that no settings file is written at all.
        QTest::newRow("nothing kept") << QString() << 100;
        QTest::newRow("largest") << "300" << 300;
        // Unlike setPercent(), which would stop at 300, a kept value out of range is dropped and
        // the start is 100.
        QTest::newRow("above the largest") << "301" << 100;
        QTest::newRow("below the smallest") << "99" << 100;
        QTest::newRow("not a number") << "big" << 100;
    }
    void aKeptZoomOutsideTheRangeIsActualSize() {
        QFETCH(QString, kept);
        QFETCH(int, start);
        QTemporaryDir folder;
        const QString settings = folder.filePath("settings.ini");
        if (!kept.isNull()) {
            // The inner scope matters: QSettings writes its changes when destroyed, before
            // Preferences opens the file.
            QSettings file(settings, QSettings::IniFormat);
            file.setValue("view/zoom", kept);
        }
        QCOMPARE(Classroom::startZoom(std::nullopt, Preferences(settings)), start);
    }
};

QTEST_MAIN(ZoomTests)
#include "zoom_tests.moc"
