// SPDX-License-Identifier: GPL-3.0-or-later
// The trace window on screen: Ctrl+T opens it beside the main window, its rows follow a
// run at the refresh tick, a double click on a row selects that line in the main window,
// and its close box ends the following.

#include <QTableView>
#include <QtTest>

#include "machine/InstructionSet.h"
#include "qt/MainWindow.h"
#include "qt/RefreshTick.h"
#include "qt/TraceWindow.h"
#include "tests/rig/WindowRig.h"

using namespace hc11;
using namespace hc11::qt;

class TraceTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ctrlTOpensItAndADoubleClickSelectsARowsLine() {
        test::WindowRig rig;
        MainWindow window{rig.form};
        window.bindControls(rig.parts.menus.bar);
        TraceWindow trace(rig.parts.traceMenu, window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(trace.view() == nullptr);

        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        FormView* view = trace.view();
        QVERIFY(view != nullptr);
        QVERIFY(view->isWindow());
        QVERIFY(view->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Trace"));

        // LDAA #$02; DECA; BNE back to DECA: five lines run.
        rig.addLine(code::LDA, kRegA, kModeImmediate, "$02");
        rig.addLine(code::DEC, kRegA, kModeImmediate);
        rig.addLine(code::BNE, kRegNone, kModeTarget, "$fe");
        rig.parts.runMenu.mnuRunFrmStrt_Click();
        RefreshTick::shared().fire();

        auto* rows = view->findChild<QTableView*>();
        QVERIFY(rows != nullptr);
        QCOMPARE(rows->model()->rowCount(), 5);
        QCOMPARE(rows->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Instruction"));
        QCOMPARE(rows->model()->index(3, 1).data().toString(), QStringLiteral("       DECA"));

        QVERIFY(!rig.parts.InstructionList.visible());
        rows->scrollToTop();
        QCOMPARE(rig.parts.InstructionList.listIndex(), 2);  // where the run ended
        const QPoint second = rows->visualRect(rows->model()->index(1, 1)).center();  // DECA, line 1
        QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(rig.parts.InstructionList.listIndex(), 1);
        QVERIFY(rig.parts.InstructionList.visible());

        view->close();
        QVERIFY(!rig.parts.traceMenu.windowIfCreated()->visible());
        QVERIFY(!rig.parts.runner.onLineProcessed);
    }
};

QTEST_MAIN(TraceTests)
#include "trace_tests.moc"
