// SPDX-License-Identifier: GPL-3.0-or-later
// A free run through the real window on the desktop platform shows every box it opens (a
// step dialog, its end) over widgets that show the models exactly, although the run moves
// the selection and writes the RAM too often for every change to reach a widget; and once
// the run has ended, the next refresh tick leaves the window exact as well.

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "qt/RefreshTick.h"
#include "tests/qt/ShownState.h"
#include "tests/rig/CounterProgram.h"
#include "tests/rig/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

using namespace hc11;
using namespace hc11::test;

namespace {

// As each message box appears: what differs between the window and its models while a run
// is watched, then OK.
class BoxWatcher : public QObject {
public:
    BoxWatcher(const frmCPU_68HC11& form, const QWidget& window) : form_(form), window_(window) {
        qApp->installEventFilter(this);
    }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    bool watching = false;
    QStringList texts;
    QStringList faults;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box == nullptr || event->type() != QEvent::Show) return false;
        if (watching) {
            texts << box->text();
            const QString fault = ShownStateFault(form_, window_);
            if (!fault.isEmpty()) faults << box->text().section(QLatin1Char('\n'), 0, 0) + QStringLiteral(": ") + fault;
        }
        QMetaObject::invokeMethod(box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
        return false;
    }

private:
    const frmCPU_68HC11& form_;
    const QWidget& window_;
};

// B counts down from $ff 32 times over, storing B and A as it goes: about 33,000 lines, then "Done".
constexpr const char* kCountdownSource =
    "        LDAA #$00\r\n"
    "OUTER   LDAB #$ff\r\n"
    "INNER   DECB\r\n"
    "        STAB $40\r\n"
    "        BNE  INNER\r\n"
    "        INCA\r\n"
    "        STAA $41\r\n"
    "        CMPA #$20\r\n"
    "        BNE  OUTER\r\n";

std::filesystem::path writeSource(const char* text) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hc11-qt-run-views-" + std::to_string(::getpid()) + ".asm");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

class RunViewsTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boxesOfARunFindTheWindowExact() {
        struct Case {
            const char* name;
            const char* source;
            long long stepSize;    // 0: no step dialog
            long long lineBudget;  // 0: none
            QStringList firstLines;  // of the boxes, in order
        };
        const QString step = QStringLiteral("Just done:");
        const Case cases[] = {
            {"the step dialogs of a long run", kCounterSource, 3001, 10000, {step, step, step}},
            {"the end of a run", kCountdownSource, 0, 0, {QStringLiteral("Done")}},
            {"a step dialog, then the end", kCountdownSource, 20001, 0, {step, QStringLiteral("Done")}},
        };
        for (const Case& c : cases) {
            qt::QtPlatform platform;
            frmCPU_68HC11 form(platform);
            MainWindowParts& parts = test::WindowSide::of(form);
            qt::MainWindow window(form);
            window.bindControls(form.menuBar());
            window.resize(form.width(), form.height());
            BoxWatcher watcher(form, window);
            form.Form_Load();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const std::filesystem::path source = writeSource(c.source);
            QVERIFY(parts.fileMenu.openAsNew(source.string()));
            std::filesystem::remove(source);

            parts.runner.settings.stepSize = c.stepSize;
            if (c.lineBudget > 0) parts.runner.settings.lineBudget = c.lineBudget;
            watcher.watching = true;
            window.findChild<QAction*>(QStringLiteral("mnuRunFrmStrt"))->trigger();

            const QByteArray where = QByteArray(c.name);
            QStringList firstLines;
            for (const QString& text : watcher.texts) firstLines << text.section(QLatin1Char('\n'), 0, 0).trimmed();
            QVERIFY2(firstLines == c.firstLines, (where + ": boxes " + firstLines.join(QLatin1Char('|')).toUtf8()).constData());
            QVERIFY2(watcher.faults.isEmpty(), (where + ": " + watcher.faults.join(QLatin1Char('|')).toUtf8()).constData());
            // The run has ended; the next tick shows what its last lines left.
            QTest::qWait(2 * qt::RefreshTick::kIntervalMs);
            const QString after = ShownStateFault(form, window);
            QVERIFY2(after.isEmpty(), (where + " (after): " + after.toUtf8()).constData());
        }
    }
};

QTEST_MAIN(RunViewsTests)
#include "runviews_tests.moc"
