// SPDX-License-Identifier: GPL-3.0-or-later
// Entering instructions as a person does at the real window: the palette's buttons clicked
// with the mouse, and the boxes they bring up answered through the Qt platform's own
// dialogs, from inside their modal loops and the wait for a picked line.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "run/CountdownTimer.h"
#include "tests/rig/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

using namespace hc11;
using namespace hc11::qt;

namespace {

constexpr int kPollMs = 10;
// Far beyond anything a step waits for; the picking wait itself is two seconds.
constexpr int kStepTimeoutMs = 5000;

// Plays the person's part while the test is held inside a modal box or a wait: the steps
// run in order, each once its condition holds. A box no step expects, or a step that is
// not reached in time, is recorded as a fault and closed, and the window is told it is
// closing so that no loop keeps waiting for an answer that will not come.
class Person : public QObject {
public:
    explicit Person(std::function<void()> giveUp) : giveUp_(std::move(giveUp)) {
        connect(&poll_, &QTimer::timeout, this, [this] { poll(); });
        poll_.start(kPollMs);
    }

    void then(QString what, std::function<bool()> ready, std::function<void()> act) {
        if (steps_.empty()) sinceFront_.start();
        steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    }
    // A step for the modal box of type T that is up next.
    template <typename T>
    void answer(QString what, std::function<void(T&)> act) {
        then(std::move(what), [] { return qobject_cast<T*>(QApplication::activeModalWidget()) != nullptr; },
             [act = std::move(act)] { act(*qobject_cast<T*>(QApplication::activeModalWidget())); });
    }

    void expect(bool holds, const QString& fault) {
        if (!holds) faults_ << fault;
    }
    bool done() const { return steps_.empty(); }
    QString faults() const { return faults_.join(QStringLiteral("; ")); }
    bool clean() const { return faults_.isEmpty(); }

private:
    struct Step {
        QString what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    void poll() {
        if (steps_.empty()) {
            if (QWidget* modal = QApplication::activeModalWidget()) fail(QStringLiteral("unexpected box \"%1\"").arg(modal->windowTitle()));
            return;
        }
        if (steps_.front().ready()) {
            const Step step = std::move(steps_.front());
            steps_.pop_front();
            sinceFront_.start();
            step.act();
        } else if (sinceFront_.elapsed() > kStepTimeoutMs) {
            const QString what = steps_.front().what;
            steps_.clear();
            fail(QStringLiteral("never came to: %1").arg(what));
        }
    }

    void fail(const QString& fault) {
        faults_ << fault;
        giveUp_();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
    }

    std::function<void()> giveUp_;
    std::deque<Step> steps_;
    QStringList faults_;
    QElapsedTimer sinceFront_;
    QTimer poll_;
};

void clickOk(QDialog& dialog) {
    QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    QPushButton* ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (ok != nullptr) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        dialog.reject();  // the caller has recorded why
    }
}

// The simulator as main() starts it: the real platform, the loaded model in its window,
// the start-up notice accepted with its OK button.
struct RealWindow {
    RealWindow() : window(form) {
        window.bindControls(form.menuBar());
        window.onClose = [this] { form.Form_Unload(); };
        window.move(form.left(), form.top());
        window.resize(form.width(), form.height());
        person.answer<QMessageBox>(QStringLiteral("the start-up notice"), [this](QMessageBox& notice) {
            person.expect(notice.icon() == QMessageBox::Information, QStringLiteral("the notice is not information"));
            person.expect(notice.text().startsWith(QStringLiteral(" This next bit may take a while.")),
                          QStringLiteral("notice reads \"%1\"").arg(notice.text()));
            QTest::mouseClick(notice.button(QMessageBox::Ok), Qt::LeftButton);
        });
        form.Form_Load();
        window.show();
        window.activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(&window) && person.done(); }

    template <typename W = QWidget>
    W* widget(const QString& name) { return window.findChild<W*>(name); }
    QPushButton* paletteButton(MnemonicCode code) { return widget<QPushButton>(QStringLiteral("Command2(%1)").arg(NumberOf(code))); }
    QListWidget* list() { return widget<QListWidget>(QStringLiteral("InstructionList")); }

    // Clicks a mnemonic button; the click returns once its boxes are answered.
    void click(MnemonicCode code) { QTest::mouseClick(paletteButton(code), Qt::LeftButton); }

    // Clicks "ldaa" with the immediate mode chosen and types `typed` into its input box.
    void enterImmediateLoad(const QString& typed) {
        person.answer<QInputDialog>(QStringLiteral("the immediate operand box"), [this, typed](QInputDialog& box) {
            person.expect(box.windowTitle() == QStringLiteral("Immediate (Use it literally) Mode "),
                          QStringLiteral("title \"%1\"").arg(box.windowTitle()));
            person.expect(box.labelText().startsWith(QStringLiteral(" Enter Immediate value.")) &&
                              box.labelText().endsWith(QStringLiteral("For hex put $ infront.")),
                          QStringLiteral("prompt \"%1\"").arg(box.labelText()));
            person.expect(box.textValue() == QStringLiteral("0"), QStringLiteral("default \"%1\"").arg(box.textValue()));
            QLineEdit* edit = box.findChild<QLineEdit*>();
            person.expect(edit != nullptr, QStringLiteral("the box has no line to type in"));
            if (edit != nullptr) {
                edit->selectAll();
                QTest::keyClicks(edit, typed);
            }
            person.expect(box.textValue() == typed, QStringLiteral("typed \"%1\"").arg(box.textValue()));
            clickOk(box);
        });
        click(code::LDA);
    }

    QtPlatform platform;
    frmCPU_68HC11 form{platform};
    MainWindowParts& parts = test::WindowSide::of(form);
    MainWindow window;
    Person person{[this] { form.Form_Unload(); }};
};

QString lineText(MnemonicCode code, Register reg, AddressingMode mode, const char* operandText) {
    return QString::fromStdString(FormatInstructionLine(code, reg, mode, "", operandText, -1));
}

// What an appended branch records for a picked line: the offset from the line after the
// selected one, a negative offset as 256 + offset - 1, because the new line goes after it.
QString appendedBranchOperand(int pickedLine, int selectedLine) {
    const int offset = pickedLine - selectedLine - 1;
    return QStringLiteral("$%1").arg(offset < 0 ? 256 + offset - 1 : offset, 2, 16, QLatin1Char('0'));
}

}  // namespace

class EntryTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void immediateLoadIsTypedIntoARealInputBox() {
        RealWindow real;
        QVERIFY2(real.ready(), qPrintable(real.person.faults()));
        QCOMPARE(real.paletteButton(code::LDA)->text(), QStringLiteral("ldaa"));

        real.enterImmediateLoad(QStringLiteral("$1f"));
        QVERIFY(real.person.done());
        QVERIFY2(real.person.clean(), qPrintable(real.person.faults()));

        QTRY_COMPARE(real.widget<QLineEdit>(QStringLiteral("Text2(0)"))->text(), QStringLiteral("1f"));
        QCOMPARE(real.parts.machine.reg(kRegA), 0x1f);
        QListWidget* list = real.list();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), lineText(code::LDA, kRegA, kModeImmediate, "$1f"));
    }

    void branchTargetIsClickedInTheListDuringTheWait() {
        RealWindow real;
        QVERIFY2(real.ready(), qPrintable(real.person.faults()));
        real.enterImmediateLoad(QStringLiteral("$1f"));
        QListWidget* list = real.list();
        QCOMPARE(list->count(), 1);

        // The offscreen platform gives the keyboard to no window once a box has gone, where a
        // desktop gives it back to the window; the person clicks the window instead.
        real.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&real.window));
        QTest::keyClick(&real.window, Qt::Key_F3);
        QVERIFY(list->isVisible());
        QPushButton* bra = real.paletteButton(code::BRA);
        QVERIFY(bra->isVisible());
        QCOMPARE(bra->text(), QStringLiteral("bra"));
        const QString ccr = real.widget<QLineEdit>(QStringLiteral("Text1(3)"))->text();

        real.person.answer<QMessageBox>(QStringLiteral("the pick notice"), [&real](QMessageBox& notice) {
            real.person.expect(notice.text() == QStringLiteral("Select line from instructions"),
                               QStringLiteral("notice reads \"%1\"").arg(notice.text()));
            real.person.expect(notice.windowTitle() == QStringLiteral("Branch target"),
                               QStringLiteral("notice titled \"%1\"").arg(notice.windowTitle()));
            real.person.expect(notice.icon() == QMessageBox::Critical, QStringLiteral("the notice has no stop sign"));
            QTest::mouseClick(notice.button(QMessageBox::Ok), Qt::LeftButton);
        });
        real.person.then(
            QStringLiteral("the wait for a picked line"),
            [&real] { return QApplication::activeModalWidget() == nullptr && real.parts.countdown.slot(kPickingSlot) > 0; },
            [&real, list] {
                real.person.expect(list->selectedItems().isEmpty(), QStringLiteral("a line is still selected"));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            });
        QElapsedTimer took;
        took.start();
        real.click(code::BRA);
        QVERIFY(real.person.done());
        QVERIFY2(real.person.clean(), qPrintable(real.person.faults()));
        // The pick did not cut the wait short: it runs its ticks of Timer1 (a little slack
        // for a coarse timer).
        QVERIFY(took.elapsed() >= (kPickingTicks - 2) * kTickMs);

        // Line 0 picked while line 0 was the selected one: -1, recorded as $fe.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), lineText(code::LDA, kRegA, kModeImmediate, "$1f"));
        const QString operand = appendedBranchOperand(0, 0);
        QCOMPARE(operand, QStringLiteral("$fe"));
        QCOMPARE(list->item(1)->text(), lineText(code::BRA, kRegNone, kModeTarget, qPrintable(operand)));
        // Nothing moved: the new line is the selected one, and the registers are as they were.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(real.parts.machine.reg(kRegPC), 1);
        QCOMPARE(real.parts.machine.reg(kRegA), 0x1f);
        QCOMPARE(real.widget<QLineEdit>(QStringLiteral("Text1(3)"))->text(), ccr);
    }
};

QTEST_MAIN(EntryTests)
#include "entry_tests.moc"
