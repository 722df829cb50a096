// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds: option buttons that are radio buttons, and a window that
// keeps answering while a run or a wait goes on.

#include <QAccessible>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <chrono>
#include <thread>

#include "qt/QtPlatform.h"
#include "tests/qt/ClassroomWindow.h"

using namespace hc11;
using namespace hc11::qt;
using hc11::qt::test::ClassroomWindow;

class AccessibilityTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void optionButtonsReachAssistiveTechnologyAsRadioButtons() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        QVERIFY(shown.show());
        // Every button of the four groups: registers, modes, shift direction, Use Labels?.
        for (const auto& [group, count] : {std::pair{1, 6}, std::pair{2, 5}, std::pair{3, 2}, std::pair{4, 2}}) {
            for (int index = 0; index < count; ++index) {
                const QString name = QStringLiteral("Option%1(%2)").arg(group).arg(index);
                auto* button = shown.window.findChild<QRadioButton*>(name);
                QVERIFY2(button != nullptr, qPrintable(name));
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
                QVERIFY(face != nullptr);
                QVERIFY2(face->role() == QAccessible::RadioButton, qPrintable(name));
                QVERIFY(face->state().checkable);
                QCOMPARE(static_cast<bool>(face->state().checked), button->isChecked());
            }
        }
        // Pressing through the interface chooses as a click does.
        auto* registerB = shown.window.findChild<QRadioButton*>(QStringLiteral("Option1(1)"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(registerB);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("B"));
        QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(registerB->isChecked());
        QVERIFY(face->state().checked);
        QVERIFY(!shown.window.findChild<QRadioButton*>(QStringLiteral("Option1(0)"))->isChecked());
    }
    // The bus asks one question at a time and the next once the answer is back. One yield
    // that lets events run answers a chain of them, not one per yield. Here each answer
    // asks the next question itself, as a reply that came back at once would.
    void aYieldAnswersQuestionsThatComeInTurn() {
        QtPlatform platform;
        platform.assistiveTechnologyListening = [] { return true; };  // as while a screen reader reads
        QObject answerer;
        int answered = 0;
        std::function<void()> ask = [&] {
            QMetaObject::invokeMethod(
                &answerer,
                [&] {
                    if (++answered < 50) ask();
                },
                Qt::QueuedConnection);
        };
        ask();
        std::this_thread::sleep_for(2 * QtPlatform::kEventInterval);
        for (int i = 0; i < QtPlatform::kYieldsPerClockCheck; ++i) platform.yield();
        const int inOneYield = answered;
        // Without a listener one event run answers what was asked before it.
        answered = 0;
        platform.assistiveTechnologyListening = [] { return false; };
        ask();
        std::this_thread::sleep_for(2 * QtPlatform::kEventInterval);
        for (int i = 0; i < QtPlatform::kYieldsPerClockCheck; ++i) platform.yield();
        QCOMPARE(answered, 1);
        QVERIFY2(inOneYield >= 2, qPrintable(QString::number(inOneYield)));
    }  // the answerer goes, and the question still queued for it with it
};

QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
