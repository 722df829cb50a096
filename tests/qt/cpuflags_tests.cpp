// SPDX-License-Identifier: GPL-3.0-or-later
// The Real CPU flags choice lasts from one session to the next through the person's
// preferences, kept here in a settings file of the test's own.

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "machine/FlagRules.h"
#include "qt/CpuFlagsSetting.h"
#include "qt/Preferences.h"
#include "tests/rig/WindowRig.h"

using namespace hc11;

// Plays several sessions in one process to see whether the menu's choice of flag rules lasts. Each
// session is a new Preferences over the same ini file and a new WindowRig, joined by
// rememberCpuFlags, so between sessions the choice can travel through the file alone. The folder
// is shared by the tests of the class, so a test first calls store() to put the cpu/flags key in a
// known state and only then opens its Preferences.
class CpuFlagsSettingTests : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString file() const { return folder_.filePath(QStringLiteral("hc11sim.ini")); }

    void store(const QString& value) const {
        QSettings settings(file(), QSettings::IniFormat);
        // An empty value removes the key, which gives the state before any choice was made.
        if (value.isEmpty()) settings.remove(QStringLiteral("cpu/flags"));
        else settings.setValue(QStringLiteral("cpu/flags"), value);
        settings.sync();
    }

private slots:
    // When initTestCase fails, Qt Test runs none of the test functions, so no test goes on without
    // a folder to write in.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void aChoiceIsRememberedForTheNextSession() {
        store(QString());
        {
            qt::Preferences preferences(file());
            test::WindowRig first;
            qt::rememberCpuFlags(first.parts.cpuFlagsMenu, preferences);
            QCOMPARE(first.parts.executor.flagRules(), FlagRules::Taught);
            QVERIFY(!first.parts.menu("mnuNotesRealFlags").checked());
            first.parts.menu("mnuNotesRealFlags").click();
        }
        {
            qt::Preferences preferences(file());
            // Read before rememberCpuFlags touches this session, so "real" has come from the first
            // session's click.
            QCOMPARE(preferences.cpuFlags(), QStringLiteral("real"));
            test::WindowRig second;
            qt::rememberCpuFlags(second.parts.cpuFlagsMenu, preferences);
            QCOMPARE(second.parts.executor.flagRules(), FlagRules::Real);
            QVERIFY(second.parts.menu("mnuNotesRealFlags").checked());
            QCOMPARE(second.parts.Text5.text(), std::string("Real CPU flags: on"));
            QCOMPARE(second.form.title(), second.form.caption() + kRealFlagsCaptionNote);
            // The second click goes back to the taught rules. The third session finds the word
            // "taught" stored, not a missing key.
            second.parts.menu("mnuNotesRealFlags").click();
        }
        qt::Preferences preferences(file());
        test::WindowRig third;
        qt::rememberCpuFlags(third.parts.cpuFlagsMenu, preferences);
        QCOMPARE(third.parts.executor.flagRules(), FlagRules::Taught);
        QCOMPARE(preferences.cpuFlags(), QStringLiteral("taught"));
    }

    void aStoredValueItDoesNotKnowMeansTaught_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("real");
        QTest::newRow("nothing") << QString() << false;
        QTest::newRow("real") << QStringLiteral("real") << true;
        QTest::newRow("taught") << QStringLiteral("taught") << false;
        QTest::newRow("other case") << QStringLiteral("Real") << false;
        QTest::newRow("unknown") << QStringLiteral("board") << false;
    }
    void aStoredValueItDoesNotKnowMeansTaught() {
        QFETCH(QString, stored);
        QFETCH(bool, real);
        store(stored);
        qt::Preferences preferences(file());
        test::WindowRig rig;
        const std::string statusBefore = rig.parts.Text5.text();
        qt::rememberCpuFlags(rig.parts.cpuFlagsMenu, preferences);
        QCOMPARE(rig.parts.executor.flagRules() == FlagRules::Real, real);
        // Only the real flags are said at start; the taught ones leave the status box.
        if (!real) QCOMPARE(rig.parts.Text5.text(), statusBefore);
        // Nothing is written until the person chooses.
        QCOMPARE(preferences.cpuFlags(), stored);
    }
};

// The moc output is included below because a Q_OBJECT class declared in a .cpp file needs it in
// the same translation unit.
QTEST_MAIN(CpuFlagsSettingTests)
#include "cpuflags_tests.moc"
