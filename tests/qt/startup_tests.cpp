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

// Makes the enum storable in a QVariant, which addColumn and QFETCH need to carry it in parse's
// table. It stands outside every namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(StartOptions::Action)

namespace {

// The rows hold Qt strings while the parser takes standard ones. The text becomes UTF-8, and an
// empty list gives an empty vector, the case of a start without arguments.
std::vector<std::string> words(const QStringList& list) {
    std::vector<std::string> result;
    for (const QString& word : list) result.push_back(word.toStdString());
    return result;
}

}  // namespace

// The checks call parseStartOptions and answerWithoutWindow directly, so no second process is
// started and the output lands in string streams. Qt Test pairs a function with the one of the
// same name ending in _data and runs it once for each row. The arguments leave out the program's
// own name.
class StartUpTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("programFile");  // null: none
        QTest::addColumn<QString>("refusal");      // a part of the reason
        // A default QString is null, whereas "" is empty but not null. That difference lets a row
        // tell no program file from a file whose name is empty.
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
        // Asking for the version drops the file named before it, so the row expects no file at
        // all.
        QTest::newRow("version after a file") << QStringList{"a.a11", "--version"} << Action::PrintVersion << none
                                              << "";
        // On its own "-platform" would be refused; a later --version still wins, and "offscreen"
        // is not kept as a file.
        QTest::newRow("version beside an unknown option")
            << QStringList{"-platform", "offscreen", "--version"} << Action::PrintVersion << none << "";
        QTest::newRow("the first of help and version") << QStringList{"--help", "--version"} << Action::PrintHelp
                                                       << none << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Action::Refuse << none << "'--bogus'";
        // A refusal still carries the first file named; the second does not replace it.
        QTest::newRow("two program files") << QStringList{"a.a11", "b.a11"} << Action::Refuse << "a.a11"
                                           << "only one program file";
        // Parsing goes on after the bad option, so a.a11 is recorded, but the second file's
        // complaint does not overwrite the one about -x.
        QTest::newRow("first refusal reported") << QStringList{"-x", "a.a11", "b.a11"} << Action::Refuse << "a.a11"
                                                << "'-x'";
        QTest::newRow("names after --") << QStringList{"--", "--version"} << Action::Start << "--version" << "";
        QTest::newRow("-- then a dashed name") << QStringList{"--", "-x.a11"} << Action::Start << "-x.a11" << "";
        QTest::newRow("two names after --") << QStringList{"--", "a", "b"} << Action::Refuse << "a"
                                            << "only one program file";
        // Only the first -- ends the options. The next is an ordinary word and so becomes the file
        // name.
        QTest::newRow("a second -- is a name") << QStringList{"--", "--"} << Action::Start << "--" << "";
    }
    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, programFile);
        QFETCH(QString, refusal);
        const StartOptions options = parseStartOptions(words(arguments));
        QCOMPARE(options.action, action);
        QCOMPARE(options.programFile.has_value(), !programFile.isNull());
        if (options.programFile) QCOMPARE(QString::fromStdString(*options.programFile), programFile);
        // Every text contains the empty string, so this passes for rows without a refusal. The
        // comparison after it catches a reason given where none is due.
        QVERIFY2(QString::fromStdString(options.refusal).contains(refusal), options.refusal.c_str());
        QCOMPARE(options.refusal.empty(), refusal.isEmpty());
    }

    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");  // -1: the simulator starts
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("start") << QStringList{"a.a11"} << -1 << "" << "";
        // Only a pointer is handed over, so the version text must end in a zero byte.
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("hc11sim %1\n").arg(QString::fromLatin1(hc11::kVersion.data()))
                                 << "";
        QTest::newRow("refusal") << QStringList{"--bogus"} << 2 << ""
                                 << "hc11sim: unknown option '--bogus'\nTry 'hc11sim --help'.\n";
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        std::ostringstream printed, complained;
        const auto answer = answerWithoutWindow(parseStartOptions(words(arguments)), printed, complained);
        // An empty answer means no exit code and that a window should open; it is folded into the
        // table's -1, which must therefore never be a real code.
        QCOMPARE(answer.value_or(-1), code);
        QCOMPARE(QString::fromStdString(printed.str()), out);
        QCOMPARE(QString::fromStdString(complained.str()), err);
    }

    void helpNamesEveryOption() {
        std::ostringstream printed, complained;
        QCOMPARE(answerWithoutWindow(parseStartOptions({"--help"}), printed, complained).value_or(-1), 0);
        const QString help = QString::fromStdString(printed.str());
        QVERIFY(help.startsWith("Usage: hc11sim "));
        for (const char* option : {"--help", "-h", "--version", "PROGRAM-FILE"}) QVERIFY2(help.contains(option), option);
        QVERIFY(complained.str().empty());
    }

    void windowIconIsBuiltIn() {
        // The image is null if the resource is not linked in or its format cannot be read.
        const QImage icon(QString::fromLatin1(kWindowIconResource));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(icon.hasAlphaChannel());
    }
};

// The class is defined in a .cpp file, so moc's output has to be included after it.
QTEST_MAIN(StartUpTests)
#include "startup_tests.moc"
