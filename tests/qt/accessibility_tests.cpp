// What assistive technology finds: option buttons that are radio buttons, and a window that
// keeps answering while a run or a wait goes on.

#include <QAccessible>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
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
    // that lets events run answers a chain of them, not one per yield.
    void aYieldAnswersQuestionsThatComeInTurn() {
        using namespace std::chrono_literals;
        QtPlatform platform;
        QObject answerer;
        std::atomic<int> answered{0};
        std::atomic<bool> stop{false};
        std::thread asker([&] {
            for (int question = 0; question < 1000 && !stop; ++question) {
                const int before = answered;
                QMetaObject::invokeMethod(&answerer, [&answered] { ++answered; }, Qt::QueuedConnection);
                while (answered == before && !stop) std::this_thread::sleep_for(20us);
            }
        });
        platform.assistiveTechnologyListening = [] { return true; };  // as while a screen reader reads
        std::this_thread::sleep_for(2 * QtPlatform::kEventInterval);
        for (int i = 0; i < QtPlatform::kYieldsPerClockCheck; ++i) platform.yield();
        const int inOneYield = answered;
        stop = true;
        asker.join();
        QCoreApplication::processEvents();
        QVERIFY2(inOneYield >= 3, qPrintable(QString::number(inOneYield)));
    }
};

QTEST_MAIN(AccessibilityTests)
#include "accessibility_tests.moc"
