// SPDX-License-Identifier: GPL-3.0-or-later
// The load report on screen: its window appears beside the main window when a reading has
// something to report, and a double click on a row selects the line in the main window.

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <string>

#include "qt/LoadReportWindow.h"
#include "qt/MainWindow.h"
#include "tests/rig/WindowRig.h"
#include "tests/support/TestsDir.h"

using namespace hc11;
using namespace hc11::qt;

namespace {

std::string fixture(const std::string& name) {
    return (hc11::test::TestsDir() / "data" / "report" / name).string();
}

// The rectangle is in viewport coordinates, so clicks at this point go to the list's viewport.
QPoint centreOfRow(const QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center(); }

}  // namespace

class ReportTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aDoubleClickOnARowSelectsItsLine() {
        test::WindowRig rig;
        MainWindow window{rig.form};
        window.bindControls(rig.parts.menus.bar);
        LoadReportWindow report(rig.parts.loadReports, window);
        window.show();
        QVERIFY(report.view() == nullptr);

        rig.parts.fileMenu.openAsNew(fixture("beyond.asm"));
        FormView* view = report.view();
        QVERIFY(view != nullptr);
        QVERIFY(view->isWindow());
        QVERIFY(view->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Load Report"));
        auto* rows = view->findChild<QListWidget*>();
        QVERIFY(rows != nullptr);
        QCOMPARE(rows->count(), 3);
        QVERIFY(rows->item(1)->text().startsWith(QStringLiteral("    5          STAA  PORTB")));

        QVERIFY(!rig.parts.InstructionList.visible());
        QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, centreOfRow(*rows, 1));
        QCOMPARE(rig.parts.InstructionList.listIndex(), 4);
        QVERIFY(rig.parts.InstructionList.visible());

        QPushButton* close = nullptr;
        for (QPushButton* button : view->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Close")) close = button;
        QVERIFY(close != nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!view->isVisible());

        // The next reading with findings shows the same window again.
        rig.parts.fileMenu.openAsNew(fixture("lowercase.asm"));
        QCOMPARE(report.view(), view);
        QVERIFY(view->isVisible());
        QCOMPARE(rows->count(), 2);
    }
};

QTEST_MAIN(ReportTests)
#include "report_tests.moc"
