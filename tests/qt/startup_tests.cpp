// SPDX-License-Identifier: GPL-3.0-or-later
// The command line the simulator starts with, what it answers without a window, and the
// window icon built into the front end.

#include <QImage>
#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

#include "qt/StartOptions.h"
#include "qt/StartUp.h"
#include "version/Version.h"

using namespace hc11::qt;
using Action = StartOptions::Action;

// QTest keeps table values by meta-type, so this registration is what lets `addColumn<Action>` and
// `QFETCH(Action, ...)` carry the enum. The macro specialises a Qt template, so it stays at global
// scope and ahead of the first use.
Q_DECLARE_METATYPE(StartOptions::Action)

namespace {

// Turns a table's list into the vector the parser takes, one UTF-8 string per word and in the same
// order. Empty words are kept as elements.
std::vector<std::string> words(const QStringList& list) {
    std::vector<std::string> result;
    for (const QString& word : list) result.push_back(word.toStdString());
    return result;
}

}  // namespace

// Qt Test runs each private slot, and a slot named `X_data` fills the table from which `X` then
// runs once per row. The pairing is by name alone, so `parse_data` serves `parse` although other
// slots stand between them; rename both together. Every row goes through `parseStartOptions`,
// `parseZoomPercent` or `answerWithoutWindow`, and no window is opened.
class StartUpTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data() {
        // Each row streams its values in the order of these columns, and `parse` fetches them by
        // the same names and types, so a change here must be made in both places.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("programFile");  // null: none
        QTest::addColumn<QString>("refusal");      // a part of the reason
        // A default-built QString is null, which `parse` reads as "no program file"; an empty but
        // non-null one would mean a file was named.
        const QString none;
        QTest::newRow("nothing") << QStringList{} << Action::Start << none << "";
        QTest::newRow("a program file") << QStringList{"demo.A11"} << Action::Start << "demo.A11" << "";
        QTest::newRow("a path with blanks") << QStringList{"/home/lab 2/a.a11"} << Action::Start << "/home/lab 2/a.a11"
                                            << "";
        QTest::newRow("an empty name") << QStringList{""} << Action::Start << "" << "";
        QTest::newRow("a lone dash is a name") << QStringList{"-"} << Action::Start << "-" << "";
        QTest::newRow("version") << QStringList{"--version"} << Action::PrintVersion << none << "";
        QTest::newRow("help") << QStringList{"--help"} << Action::PrintHelp << none << "";
        QTest::newRow("short help") << QStringList{"-h"} << Action::PrintHelp << none << "";
        // A request for the version drops the file named before it: the result holds no program
        // file.
        QTest::newRow("version after a file") << QStringList{"a.a11", "--version"} << Action::PrintVersion << none
                                              << "";
        // The version request also outranks a refusal: `-platform` is unknown, yet the action is
        // PrintVersion and no reason is left behind.
        QTest::newRow("version beside an unknown option")
            << QStringList{"-platform", "offscreen", "--version"} << Action::PrintVersion << none << "";
        QTest::newRow("the first of help and version") << QStringList{"--help", "--version"} << Action::PrintHelp
                                                       << none << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Refuse << none << "'--bogus'";
        // A refusal still keeps the first name, so `a.a11` is expected in the result beside the
        // reason.
        QTest::newRow("two program files") << QStringList{"a.a11", "b.a11"} << Action::Refuse << "a.a11"
                                           << "only one program file";
        // Parsing goes on after the refused `-x`, since `a.a11` is still collected, but the later
        // complaint about a second file must not replace the first reason.
        QTest::newRow("first refusal reported") << QStringList{"-x", "a.a11", "b.a11"} << Action::Refuse << "a.a11"
                                                << "'-x'";
        QTest::newRow("names after --") << QStringList{"--", "--version"} << Action::Start << "--version" << "";
        QTest::newRow("-- then a dashed name") << QStringList{"--", "-x.a11"} << Action::Start << "-x.a11" << "";
        QTest::newRow("two names after --") << QStringList{"--", "a", "b"} << Action::Refuse << "a"
                                            << "only one program file";
        // Only the first `--` ends the options; whatever follows is taken as a name, even another
        // `--`.
        QTest::newRow("a second -- is a name") << QStringList{"--", "--"} << Action::Start << "--" << "";
        QTest::newRow("zoom then a file") << QStringList{"--zoom", "200", "a.a11"} << Action::Start << "a.a11" << "";
        QTest::newRow("zoom with =") << QStringList{"--zoom=300"} << Action::Start << none << "";
        QTest::newRow("zoom below 100") << QStringList{"--zoom", "99"} << Action::Refuse << none << "'99'";
        QTest::newRow("zoom above 300") << QStringList{"--zoom=301"} << Action::Refuse << none << "'301'";
        QTest::newRow("zoom not whole") << QStringList{"--zoom", "150.5"} << Action::Refuse << none << "'150.5'";
        QTest::newRow("zoom with a sign") << QStringList{"--zoom", "+200"} << Action::Refuse << none << "'+200'";
        QTest::newRow("zoom without its value") << QStringList{"--zoom"} << Action::Refuse << none << "needs";
        // A word that is itself an option is not swallowed as the zoom's value, so help is
        // answered instead of a complaint about the zoom.
        QTest::newRow("an option is not the zoom's value")
            << QStringList{"--zoom", "--help"} << Action::PrintHelp << none << "";
        // 125 is used up by `--zoom`; were it also read as a name, a program file would be
        // reported here.
        QTest::newRow("zoom's value is not the file") << QStringList{"--zoom", "125"} << Action::Start << none << "";
        QTest::newRow("a name after -- is not a zoom") << QStringList{"--", "--zoom"} << Action::Start << "--zoom"
                                                       << "";
    }

    void zoomOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("percent");  // -1: none
        QTest::newRow("none") << QStringList{"a.a11"} << -1;
        QTest::newRow("separate value") << QStringList{"--zoom", "200", "a.a11"} << 200;
        QTest::newRow("joined value") << QStringList{"a.a11", "--zoom=125"} << 125;
        // 150 is overwritten by 300: a repeated option replaces the earlier value and is not
        // refused.
        QTest::newRow("the last one counts") << QStringList{"--zoom", "150", "--zoom=300"} << 300;
    }
    void zoomOption() {
        QFETCH(QStringList, arguments);
        QFETCH(int, percent);
        const StartOptions options = parseStartOptions(words(arguments));
        QCOMPARE(options.action, Action::Start);
        // An absent zoom becomes -1, which cannot be mistaken for a percentage, as accepted values
        // run from 100 to 300.
        QCOMPARE(options.zoomPercent.value_or(-1), percent);
    }

    void zoomPercent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");  // -1: refused
        QTest::newRow("smallest") << "100" << 100;
        QTest::newRow("below the smallest") << "99" << -1;
        QTest::newRow("largest") << "300" << 300;
        QTest::newRow("above the largest") << "301" << -1;
        // Any whole number within the range is accepted as it is, without rounding: 133 stays 133.
        QTest::newRow("between the steps") << "133" << 133;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("trailing text") << "200%" << -1;
        QTest::newRow("negative") << "-200" << -1;
        // Too large for a 32-bit int, whose maximum is 2147483647, so it must be refused and not
        // wrapped into some other number.
        QTest::newRow("beyond an int") << "99999999999" << -1;
    }
    void zoomPercent() {
        QFETCH(QString, text);
        QFETCH(int, percent);
        QCOMPARE(parseZoomPercent(text.toStdString()).value_or(-1), percent);
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, programFile);
        QFETCH(QString, refusal);
        const StartOptions options = parseStartOptions(words(arguments));
        QCOMPARE(options.action, action);
        // Presence is compared before the value, so the optional is dereferenced below only when
        // it holds a name.
        QCOMPARE(options.programFile.has_value(), !programFile.isNull());
        if (options.programFile) QCOMPARE(QString::fromStdString(*options.programFile), programFile);
        // Only a part of the reason is looked for, so its wording may change around that part. An
        // empty part is contained in any text, which is why the next comparison is needed to catch
        // an unexpected refusal.
        QVERIFY2(QString::fromStdString(options.refusal).contains(refusal), options.refusal.c_str());
        QCOMPARE(options.refusal.empty(), refusal.isEmpty());
    }

    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");  // -1: the simulator starts
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("start") << QStringList{"a.a11"} << -1 << "" << "";
        // The expected text is built from `kVersion`, so a new version number needs no change
        // here. `fromLatin1` reads up to a terminating null, which the characters behind
        // `kVersion` must therefore have.
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("hc11sim %1\n").arg(QString::fromLatin1(hc11::kVersion.data()))
                                 << "";
        // A refusal gives exit code 2 and writes to the error stream alone. Both streams are
        // compared whole, so a change of wording or line ends must be made here too.
        QTest::newRow("refusal") << QStringList{"--bogus"} << 2 << ""
                                 << "hc11sim: unknown option '--bogus'\nTry 'hc11sim --help'.\n";
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Two separate streams show which one an answer went to; a single one would hide help
        // printed as an error.
        std::ostringstream printed, complained;
        const auto answer = answerWithoutWindow(parseStartOptions(words(arguments)), printed, complained);
        QCOMPARE(answer.value_or(-1), code);
        QCOMPARE(QString::fromStdString(printed.str()), out);
        QCOMPARE(QString::fromStdString(complained.str()), err);
    }

    void helpNamesEveryOption() {
        std::ostringstream printed, complained;
        QCOMPARE(answerWithoutWindow(parseStartOptions({"--help"}), printed, complained).value_or(-1), 0);
        const QString help = QString::fromStdString(printed.str());
        QVERIFY(help.startsWith("Usage: hc11sim "));
        // The option is also the failure message, so a failed run names the one the help text
        // lacks.
        for (const char* option : {"--help", "-h", "--version", "--zoom", "PROGRAM-FILE"}) QVERIFY2(help.contains(option), option);
        QVERIFY(complained.str().empty());
    }

    void windowIconIsBuiltIn() {
        const QImage icon(QString::fromLatin1(kWindowIconResource));
        // QImage reports a missing or undecodable resource only by being null, so this comes
        // before the size and alpha checks.
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(icon.hasAlphaChannel());
    }
};

// Supplies `main()` and runs the slots. Because the Q_OBJECT class is defined in this source file,
// its moc output is included after it, where the class is complete.
QTEST_MAIN(StartUpTests)
#include "startup_tests.moc"
