// SPDX-License-Identifier: GPL-3.0-or-later
// A free run of a hundred million lines through the real window on the desktop platform:
// the three-byte counter, with its views bound and shown, ends at its line budget without a
// box nobody asked for.

#include <QApplication>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "tests/rig/CounterProgram.h"
#include "tests/rig/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

using namespace hc11;
using namespace hc11::test;

namespace {

// The desktop platform, with every message box answered by its first button unshown.
class AnsweringPlatform : public qt::QtPlatform {
public:
    MsgAnswer showMessage(const MessageBoxRequest& request) override {
        titles.push_back(QString::fromStdString(request.title));
        return FirstButton(request.buttons);
    }
    QStringList titles;
};

}  // namespace

class RunTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLongFreeRunShowsNoStepDialog() {
        AnsweringPlatform platform;
        frmCPU_68HC11 form(platform);
        MainWindowParts& parts = test::WindowSide::of(form);
        qt::MainWindow window(form);
        window.bindControls(form.menuBar());
        window.resize(form.width(), form.height());
        form.Form_Load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const std::filesystem::path source = WriteCounterSource("hc11-qt-long-run");
        QVERIFY(parts.fileMenu.openAsNew(source.string()));
        std::filesystem::remove(source);
        QCOMPARE(parts.lines.count(), kCounterLines);

        platform.titles.clear();
        constexpr long long kLines = 100000000 / kSlowBuildScale;
        parts.runner.settings.lineBudget = kLines;
        window.findChild<QAction*>(QStringLiteral("mnuRunFrmStrt"))->trigger();
        QCOMPARE(parts.runner.linesProcessed(), kLines);
        QCOMPARE(parts.runner.lastEnd(), RunEnd::LineBudget);
        QCOMPARE(platform.titles, QStringList{});
        const CounterState expected = CounterAfter(kLines);
        for (int i = 0; i < 3; ++i) QCOMPARE(parts.machine.ram(0x10 + i), expected.bytes[static_cast<std::size_t>(i)]);
        QCOMPARE(parts.lines.selected(), expected.line);
    }
};

QTEST_MAIN(RunTests)
#include "run_tests.moc"
