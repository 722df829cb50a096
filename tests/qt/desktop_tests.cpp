// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop habits around the designed window: Recent Files, files dropped on the window,
// the folder the file dialogs start in, and the windows' places, each kept through a fresh
// start over a settings file of the test's own.

#include <QAction>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <fstream>
#include <optional>

#include "boards/PortMap.h"
#include "machine/Codes.h"
#include "qt/BoardWindows.h"
#include "qt/Classroom.h"
#include "qt/DroppedFiles.h"
#include "qt/MainWindow.h"
#include "qt/Preferences.h"
#include "qt/QtPlatform.h"
#include "qt/RecentFiles.h"
#include "qt/WindowPlaces.h"
#include "qt/Zoom.h"
#include "tests/qt/ClassroomWindow.h"
#include "tests/rig/WindowRig.h"

using namespace hc11;
using namespace hc11::qt;
using hc11::qt::test::ClassroomWindow;

namespace {

// A program file of one line, or an assembly source of one line.
QString writeProgram(const QTemporaryDir& folder, const QString& name) {
    // The folder part of a nested name must exist already, since ofstream creates the file but no
    // directories.
    const QString path = folder.filePath(name);
    // Binary mode keeps each \r\n as written; text mode on Windows would turn the \n into a second
    // \r\n.
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
    // The ending picks the content, in either case. Any other name, such as notes.txt, gets the
    // text of a program file too, so a refusal of that file cannot be put down to odd content.
    if (name.endsWith(QLatin1String(".asm"), Qt::CaseInsensitive)) {
        out << "       NOP\r\n";
    } else {
        out << "   \r\n===\r\n   \r\n===\r\n       NOP                   81  -1   -1   -1 \r\n";
    }
    return path;
}

// The rig takes and gives paths as std::string in the file system's encoding, while the Qt side
// uses QString; comparisons between the two go through here.
std::string bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// QCOMPARE is a macro, and the preprocessor would split a bare braced list at its commas. Inside
// the parentheses of this call the list stays one argument.
QStringList paths(std::initializer_list<QString> list) { return QStringList(list); }

}  // namespace

// Tests of the whole window build a ClassroomWindow over a settings file in their own temporary
// folder. Those about lasting state end that window and build another over the same file, so what
// the second one shows has passed through the settings. The remaining tests call the list, path
// and screen rules directly with made-up values. Where an effect comes only once the event loop
// runs, the QTRY_ macros wait for it.
class DesktopTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The zoom is one object for the whole process, and windowsOpenWhereTheyStood leaves it at 200
    // %. Qt Test calls cleanup() after each test function, also after a failed one, so the next
    // starts at actual size.
    void cleanup() { Zoom::instance().actualSize(); }

    void aFileAddedGoesFirst_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        const QStringList eight{"/f/1", "/f/2", "/f/3", "/f/4", "/f/5", "/f/6", "/f/7", "/f/8"};
        QTest::newRow("into an empty list") << QStringList{} << "/f/a" << paths({"/f/a"});
        QTest::newRow("one already there moves up") << paths({"/f/a", "/f/b", "/f/c"}) << "/f/c"
                                                    << paths({"/f/c", "/f/a", "/f/b"});
        QTest::newRow("the first again") << paths({"/f/a", "/f/b"}) << "/f/a" << paths({"/f/a", "/f/b"});
        QTest::newRow("seven and one make the full eight")
            << eight.mid(0, 7) << "/f/new" << (paths({"/f/new"}) + eight.mid(0, 7));
        // Nine entries are cut to eight: /f/new followed by /f/1 to /f/7, with /f/8 gone.
        QTest::newRow("a ninth drops the oldest") << eight << "/f/new" << (paths({"/f/new"}) + eight.mid(0, 7));
        QTest::newRow("the oldest of a full list moves up, nothing drops")
            << eight << "/f/8" << (paths({"/f/8"}) + eight.mid(0, 7));
        // Paths are compared in cleaned form, and the cleaned form is the one kept: /f/./a gives
        // neither a second entry nor a changed spelling.
        QTest::newRow("a path with ./ is the same file") << paths({"/f/a"}) << "/f/./a" << paths({"/f/a"});
    }
    void aFileAddedGoesFirst() {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        QCOMPARE(RecentFiles::withFileAdded(before, added), after);
    }

    void itemTexts_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        // The index counts from 0 and the digit shown from 1. The & in front makes that digit the
        // item's mnemonic key.
        QTest::newRow("first") << 0 << "/lab/loop.a11" << "&1 /lab/loop.a11";
        QTest::newRow("eighth") << 7 << "/lab/loop.a11" << "&8 /lab/loop.a11";
        // Qt takes a single & in an action's text as the mnemonic mark, so one that belongs to the
        // path has to be doubled to be seen.
        QTest::newRow("an ampersand stays one") << 2 << "/lab/R&D/a.a11" << "&3 /lab/R&&D/a.a11";
    }
    void itemTexts() {
        QFETCH(int, index);
        QFETCH(QString, path);
        QFETCH(QString, text);
        QCOMPARE(RecentFiles::itemText(index, path), text);
    }

    void recentFilesFollowOpensAndSavesAndPersist() {
        QTemporaryDir folder;
        const QString settings = folder.filePath("settings.ini");
        const QString first = writeProgram(folder, "first.a11");
        // The ending in capitals also has to be accepted as assembly source when it is opened
        // below.
        const QString source = writeProgram(folder, "second.ASM");
        {
            ClassroomWindow shown(settings);
            QMenu& menu = shown.recent().menu();
            QVERIFY(!menu.menuAction()->isEnabled());  // nothing yet
            // The submenu stands among the ways to open, before the rule above Save.
            const QList<QAction*> items = shown.window.findChild<QMenu*>("mnuFile")->actions();
            // Gives -1 for a name that is not in the menu, so a missing action shows up as a wrong
            // position in the comparisons.
            const auto at = [&items](const QString& name) {
                for (qsizetype i = 0; i < items.size(); ++i) {
                    if (items[i]->objectName() == name) return i;
                }
                return qsizetype{-1};
            };
            QCOMPARE(at("mnuFileRecent"), at("mnuFileImport") + 1);
            QCOMPARE(at("mnuFileSep1"), at("mnuFileRecent") + 1);

            QVERIFY(shown.rig.parts.fileMenu.openAsNew(bytes(first)));
            QVERIFY(shown.rig.parts.fileMenu.openAsNew(bytes(source)));
            QVERIFY(!shown.rig.parts.fileMenu.openAsNew(bytes(folder.filePath("missing.a11"))));
            // The newest stands first, so the order is the reverse of the opening. The failed open
            // of missing.a11 has left no entry.
            QCOMPARE(shown.recent().files(), paths({source, first}));
            // The answer has to be set before SaveProgramFileAs runs, because the save asks for
            // its path within that call.
            shown.rig.platform.answerSave(bytes(folder.filePath("saved.a11")));
            QVERIFY(shown.rig.parts.fileMenu.writer.SaveProgramFileAs());
            QCOMPARE(shown.recent().files(), paths({folder.filePath("saved.a11"), source, first}));
            QVERIFY(menu.menuAction()->isEnabled());
            // Action names count from 1 and itemText from 0, so mnuFileRecent3 is index 2, the
            // oldest of the three files.
            QCOMPARE(shown.action("mnuFileRecent3")->text(), RecentFiles::itemText(2, first));

            // A click opens as New, and the file comes first.
            shown.action("mnuFileRecent3")->trigger();
            // Waits with the event loop running, as the open need not be finished when trigger()
            // returns.
            QTRY_COMPARE(shown.current(), bytes(first));
            QCOMPARE(shown.recent().files().front(), first);
            // Puts the settings on disk before the second window reads the same file.
            shown.preferences.sync();
        }
        ClassroomWindow again(settings);
        // The click moved first.a11 from third to first place, which pushed the other two down one
        // each; that order is the one kept.
        QCOMPARE(again.recent().files(), paths({first, folder.filePath("saved.a11"), source}));
        QCOMPARE(again.action("mnuFileRecent1")->text(), RecentFiles::itemText(0, first));
    }

    void aFileGoneSaysSoAndLeavesTheList() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        const QString kept = writeProgram(folder, "kept.a11");
        const QString gone = writeProgram(folder, "gone.a11");
        QVERIFY(shown.rig.parts.fileMenu.openAsNew(bytes(kept)));
        QVERIFY(shown.rig.parts.fileMenu.openAsNew(bytes(gone)));
        QVERIFY(QFile::remove(gone));
        // Drops the boxes recorded so far, so the count of one below covers only the click on the
        // missing file.
        shown.rig.platform.clearShown();
        // gone.a11 was opened last, so it is item 1.
        shown.action("mnuFileRecent1")->trigger();
        QTRY_COMPARE(shown.recent().files(), paths({kept}));
        QCOMPARE(shown.rig.platform.shown().size(), std::size_t{1});
        QVERIFY(QString::fromStdString(shown.rig.platform.shown().front().text).contains("no longer exists"));
        QCOMPARE(shown.current(), bytes(gone));  // the program is still the one that was open
        // The entry has to leave the stored list as well, or it would be back at the next start.
        QCOMPARE(shown.preferences.recentFiles(), paths({kept}));
    }

    void clearEmptiesTheList() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        QVERIFY(shown.rig.parts.fileMenu.openAsNew(bytes(writeProgram(folder, "a.a11"))));
        QAction* clear = shown.action("mnuFileRecentClear");
        QVERIFY(clear->isEnabled());
        clear->trigger();
        // The wait is for the list; the stored list, the submenu and the Clear item are then
        // expected to have followed it. The submenu is disabled again, as in a window where
        // nothing has been opened yet.
        QTRY_VERIFY(shown.recent().files().isEmpty());
        QVERIFY(shown.preferences.recentFiles().isEmpty());
        QVERIFY(!shown.recent().menu().menuAction()->isEnabled());
        QVERIFY(!shown.action("mnuFileRecentClear")->isEnabled());
    }

    void aKeptListLongerThanEightIsCut() {
        QTemporaryDir folder;
        const QString settings = folder.filePath("settings.ini");
        // The paths are /f/1.a11 to /f/9.a11, and the test creates none of them. The first eight
        // are still expected, so a start cuts the list by count and does not drop files it cannot
        // find.
        QStringList nine;
        for (int i = 1; i <= 9; ++i) nine << QStringLiteral("/f/%1.a11").arg(i);
        // This temporary Preferences is destroyed at the end of the statement, before the window
        // opens the same settings file.
        Preferences(settings).setRecentFiles(nine);
        ClassroomWindow shown(settings);
        QCOMPARE(shown.recent().files(), nine.mid(0, RecentFiles::kKept));
        QVERIFY(shown.action("mnuFileRecent8") != nullptr);
        // A null here means that no ninth item was made, not merely that one is hidden.
        QVERIFY(shown.action("mnuFileRecent9") == nullptr);
    }

    void whatADropOpens_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::newRow("program file") << "a.a11" << true;
        QTest::newRow("program file in capitals") << "A.A11" << true;
        QTest::newRow("source") << "b.asm" << true;
        QTest::newRow("source in mixed case") << "b.Asm" << true;
        QTest::newRow("text file") << "c.txt" << false;
        // Without a dot the whole name is the base name, so "asm" has no ending to go by. In
        // "a11.bak" the ending is what follows the dot, and the a11 before it does not count.
        QTest::newRow("no extension") << "asm" << false;
        QTest::newRow("extension as a prefix") << "d.a11x" << false;
        QTest::newRow("a11 inside the name") << "a11.bak" << false;
    }
    void whatADropOpens() {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        // No such file is made under /lab: the answer rests on the name alone.
        QCOMPARE(opensByDropping("/lab/" + name), opens);
    }

    void severalDroppedFilesOpenTheFirstAndSaySo() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        const QString first = writeProgram(folder, "first.asm");
        // The second file is a good program file too, so it stays closed because of its place in
        // the drop and not because of its kind.
        const QString second = writeProgram(folder, "second.a11");
        QVERIFY(openDroppedFiles(shown.rig.form, shown.rig.platform, paths({first, second})));
        QCOMPARE(shown.current(), bytes(first));
        QCOMPARE(shown.rig.platform.shown().size(), std::size_t{1});
        // The message counts the files left out: two dropped less the one opened gives "other 1".
        QVERIFY(QString::fromStdString(shown.rig.platform.shown().front().text).contains("other 1"));
        QCOMPARE(shown.recent().files(), paths({first}));
    }

    void aDropAsksBeforeAModifiedProgramGoes() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        const QString dropped = writeProgram(folder, "dropped.a11");
        hc11::test::WindowRig& rig = shown.rig;
        // Lines added through the rig make the program modified, and that is the condition for the
        // question before a drop replaces it.
        rig.addLine(code::NOP);
        rig.addLine(code::NOP);
        QVERIFY(rig.parts.lines.modified());
        // Cancel, and a Yes whose Save As is cancelled: the program stays.
        rig.platform.answerMessages({MsgAnswer::Cancel});
        QVERIFY(!openDroppedFiles(rig.form, rig.platform, paths({dropped})));
        // Yes leads on to Save As, and the empty answer stands for a cancelled dialog. The drop
        // then has to fail as a whole, since opening the file would lose the two unsaved lines.
        rig.platform.answerMessages({MsgAnswer::Yes});
        rig.platform.answerSave(std::nullopt);
        QVERIFY(!openDroppedFiles(rig.form, rig.platform, paths({dropped})));
        QCOMPARE(rig.parts.lines.count(), 2);
        QVERIFY(rig.parts.lines.modified());
        // Boxes pile up in the order shown. The last is the Save dialog of the second drop, and
        // the first is the question asked at the first drop.
        QCOMPARE(rig.platform.shown().back().kind, hc11::test::ShownBox::Kind::Save);
        QCOMPARE(rig.platform.shown().front().title, std::string("Modified file"));
        // Yes with a name saves first, then opens.
        const QString saved = folder.filePath("kept.a11");
        rig.platform.answerMessages({MsgAnswer::Yes});
        rig.platform.answerSave(bytes(saved));
        QVERIFY(openDroppedFiles(rig.form, rig.platform, paths({dropped})));
        // A size above zero shows that the old program reached the disk before dropped.a11 took
        // its place.
        QVERIFY(QFileInfo(saved).size() > 0);
        QCOMPARE(shown.current(), bytes(dropped));
        // No opens without saving.
        rig.addLine(code::NOP);
        // With the list emptied, the one box counted at the end is the question itself: after No
        // there is no Save dialog.
        rig.platform.clearShown();
        rig.platform.answerMessages({MsgAnswer::No});
        // The file saved a few steps earlier serves as the drop here, so this also shows that it
        // can be opened again.
        QVERIFY(openDroppedFiles(rig.form, rig.platform, paths({saved})));
        QCOMPARE(shown.current(), bytes(saved));
        QCOMPARE(rig.platform.shown().size(), std::size_t{1});
    }

    void anotherKindOfFileIsRefused() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        shown.rig.addLine(code::NOP);
        const QString notes = writeProgram(folder, "notes.txt");
        // The first file decides for the whole drop. b.a11 could be opened, yet it is not tried in
        // place of notes.txt, and the one line already entered stays.
        QVERIFY(!openDroppedFiles(shown.rig.form, shown.rig.platform, paths({notes, writeProgram(folder, "b.a11")})));
        QCOMPARE(shown.rig.parts.lines.count(), 1);
        QVERIFY(QString::fromStdString(shown.rig.platform.shown().back().text).contains("neither a program file"));
    }

    void theWindowTakesLocalFilesDropped() {
        QTemporaryDir folder;
        ClassroomWindow shown(folder.filePath("settings.ini"));
        QStringList heard;
        // Takes the place of the window's handler, so the test sees the paths handed on and
        // nothing is opened. That is why a.a11 and c.asm need not exist.
        shown.window.onFilesDropped = [&heard](const QStringList& files) { heard = files; };
        const QString a = folder.filePath("a.a11");
        // QDropEvent keeps only a pointer to the data, so the data is declared before the event
        // and outlives it.
        QMimeData data;
        // Of the three URLs the middle one is not a local file. It is left out without the drop
        // being refused, and the two others keep their order.
        data.setUrls({QUrl::fromLocalFile(a), QUrl(QStringLiteral("https://example.org/b.a11")),
                      QUrl::fromLocalFile(folder.filePath("c.asm"))});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window: Qt's own delivery wants a drag in progress.
        static_cast<QObject&>(shown.window).event(&drop);
        QVERIFY(drop.isAccepted());
        QVERIFY(heard.isEmpty());  // after the drop has ended
        QTRY_COMPARE(heard, paths({a, folder.filePath("c.asm")}));
    }

    void placesOnScreens_data() {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<bool>("shown");
        // One 1280 x 1024 screen with a second to its right, 1920 x 1080.
        QTest::newRow("the design's place") << QPoint(100, 100) << true;
        QTest::newRow("at the corner") << QPoint(0, 0) << true;
        // With a width of 644 the window covers 1280 - 1260 = 20 columns of the first screen and
        // the other 624 of the second. The second screen alone is enough.
        QTest::newRow("across the two screens") << QPoint(1260, 500) << true;
        // The right edge of the second screen is 1280 + 1920 = 3200, so x = 3160 leaves 3200 -
        // 3160 = 40 columns in view. One pixel further leaves 39 and the place is refused.
        QTest::newRow("40 pixels left at the right edge") << QPoint(3160, 500) << true;
        QTest::newRow("39 pixels left at the right edge") << QPoint(3161, 500) << false;
        // The same limit on the other side: -604 + 644 = 40 columns reach into the first screen,
        // and -605 leaves 39.
        QTest::newRow("40 pixels left at the left edge") << QPoint(-604, 100) << true;
        QTest::newRow("39 pixels left at the left edge") << QPoint(-605, 100) << false;
        // The top edge must not be above the screen at all, although nearly the whole window would
        // still show.
        QTest::newRow("the title a pixel above the screen") << QPoint(100, -1) << false;
        // At the bottom, 1024 - 1014 = 10 rows are left in view, and that is the least accepted; y
        // = 1015 leaves 9.
        QTest::newRow("the title at the bottom edge") << QPoint(100, 1014) << true;
        QTest::newRow("the title a pixel below it") << QPoint(100, 1015) << false;
        // y = 1060 lies below the first screen, but x = 2000 is on the second, which is 1080 high
        // and leaves 20 rows.
        QTest::newRow("on the taller second screen") << QPoint(2000, 1060) << true;
        QTest::newRow("below every screen") << QPoint(100, 1100) << false;
    }
    void placesOnScreens() {
        QFETCH(QPoint, topLeft);
        QFETCH(bool, shown);
        // The screens are handed in as rectangles of x, y, width and height, so the result does
        // not depend on the display the test runs on.
        const std::vector<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
        QCOMPARE(placeIsOnAScreen(topLeft, QSize(644, 430), screens), shown);
    }

    void windowsOpenWhereTheyStood() {
        QTemporaryDir folder;
        const QString settings = folder.filePath("settings.ini");
        // Declared outside the blocks, since the windows they were read from are gone when the
        // values are compared.
        QPoint designPlace, ledsPlace;
        QSize designSize;
        {
            ClassroomWindow shown(settings);
            designPlace = shown.window.pos();
            designSize = shown.window.size();
            // Nothing kept yet: the design's place and size.
            QCOMPARE(designPlace, QPoint(shown.rig.form.left(), shown.rig.form.top()));
            QCOMPARE(designSize, QSize(shown.rig.form.width(), shown.rig.form.height()));
            shown.rig.parts.menu("mnuKPLEDShow").click();
            QVERIFY(shown.boards.ledsView() != nullptr);
            // Windows that stand where they opened leave the settings as they were.
            shown.classroom->keepPlaces();
            QVERIFY(!shown.preferences.place(Classroom::kMainWindowPlace));
            QVERIFY(!shown.preferences.place(shown.boards.ledsView()->objectName()));
            ledsPlace = shown.boards.ledsView()->pos() + QPoint(30, 20);
            shown.boards.ledsView()->move(ledsPlace);
            // The two shifts differ, 7 across and 9 down, as do the 100 and 50 added to the size,
            // so swapped coordinates would not pass.
            shown.window.move(designPlace + QPoint(7, 9));
            shown.window.resize(designSize + QSize(100, 50));
            // This second call is the one that stores something, because both windows now stand
            // away from where they opened.
            shown.classroom->keepPlaces();
        }
        {
            ClassroomWindow again(settings);
            QCOMPARE(again.window.pos(), designPlace + QPoint(7, 9));
            QCOMPARE(again.window.size(), designSize + QSize(100, 50));
            // The LED window exists only once its menu item is clicked, so its kept place is
            // looked up then and not when the main window starts.
            again.rig.parts.menu("mnuKPLEDShow").click();
            QCOMPARE(again.boards.ledsView()->pos(), ledsPlace);
        }
        // The size is kept in design units: at 200 % the same window is twice as large.
        Zoom::instance().setPercent(200);
        ClassroomWindow zoomed(settings);
        QCOMPARE(zoomed.window.size(), (designSize + QSize(100, 50)) * 2);
    }

    void aPlaceNoScreenShowsIsNotUsed() {
        QTemporaryDir folder;
        const QString settings = folder.filePath("settings.ini");
        // The size on its own would be usable, but place and size are refused together: the window
        // is expected at the design's 'width' and 'height' too, not at 700 x 500.
        Preferences(settings).setPlace(Classroom::kMainWindowPlace, {QPoint(50000, 50000), QSize(700, 500)});
        ClassroomWindow shown(settings);
        QCOMPARE(shown.window.pos(), QPoint(shown.rig.form.left(), shown.rig.form.top()));
        QCOMPARE(shown.window.size(), QSize(shown.rig.form.width(), shown.rig.form.height()));
    }

    void dialogsStartInTheFolderLastUsed_data() {
        QTest::addColumn<QString>("initialName");
        QTest::addColumn<bool>("lastFolderKnown");
        QTest::addColumn<bool>("lastFolderExists");
        QTest::addColumn<bool>("startsThere");
        QTest::newRow("no name") << "" << true << true << true;
        QTest::newRow("a bare name") << "prog.a11" << true << true << true;
        // A folder within the name, absolute or relative, goes before the last one used.
        // startFolderFor then returns an empty string.
        QTest::newRow("a name with its own folder") << "/elsewhere/prog.a11" << true << true << false;
        QTest::newRow("a relative folder of its own") << "sub/prog.a11" << true << true << false;
        QTest::newRow("no folder used yet") << "" << false << false << false;
        QTest::newRow("the folder has gone") << "" << true << false << false;
    }
    void dialogsStartInTheFolderLastUsed() {
        QFETCH(QString, initialName);
        QFETCH(bool, lastFolderKnown);
        QFETCH(bool, lastFolderExists);
        QFETCH(bool, startsThere);
        QTemporaryDir folder;
        // An empty name gives the temporary folder itself, which exists, while "gone" is never
        // created. When no folder is known the string is empty, as at a first start.
        const QString last = lastFolderKnown ? folder.filePath(lastFolderExists ? "" : "gone") : QString();
        const QString start = startFolderFor(initialName.toStdString(), last);
        QCOMPARE(start, startsThere ? last : QString());
    }

    void theOpenDialogKeepsItsFolderForTheNextOne() {
        QTemporaryDir folder;
        // The subfolder differs from the one holding the settings file, so a dialog found in "lab"
        // has followed the chosen file.
        QVERIFY(QDir(folder.path()).mkdir("lab"));
        const QString chosen = writeProgram(folder, "lab/loop.a11");
        Preferences preferences(folder.filePath("settings.ini"));
        QtPlatform platform;
        platform.rememberFolders(preferences);
        QString openedIn;
        // Has to be called before askOpenPath, which does not return until its dialog is closed.
        // The zero timer fires inside the dialog's own event loop and plays the person there; the
        // file is captured by value because the timer outlasts this call.
        const auto answer = [&](const QString& file) {
            QTimer::singleShot(0, [&openedIn, file] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr) return;
                // Read before selectFile, since selecting a file by its full path moves the dialog
                // to that file's folder and would hide where it opened.
                openedIn = dialog->directory().absolutePath();
                dialog->selectFile(file);
                // accept() is protected in QFileDialog but public in QDialog, hence the cast;
                // being virtual, it still runs the file dialog's version.
                static_cast<QDialog*>(dialog)->accept();  // as the Open button does
            });
        };
        answer(chosen);
        QCOMPARE(platform.askOpenPath(FileDialogRequest{"Programs (*.a11)|*.a11", ""}).value_or(""), bytes(chosen));
        // The folder of the chosen file is kept, not the file, and it is there as soon as the
        // dialog has been answered.
        QCOMPARE(preferences.lastFolder(), QFileInfo(chosen).absolutePath());
        answer(chosen);
        QVERIFY(platform.askOpenPath(FileDialogRequest{"Programs (*.a11)|*.a11", ""}).has_value());
        // The second dialog has overwritten openedIn. Its request names no folder, so "lab" can
        // only have come from the first answer.
        QCOMPARE(openedIn, QFileInfo(chosen).absolutePath());
        // Only built, never shown: the folder handed over is where a Save dialog starts as well.
        // Both sides are made absolute so that spelling does not matter.
        QCOMPARE(buildFileDialog(FileDialogRequest{"", ""}, QFileDialog::AcceptSave, folder.path())
                     ->directory()
                     .absolutePath(),
                 QDir(folder.path()).absolutePath());
    }
};

// In a build with Qt Widgets this macro creates a QApplication before the tests run, which the
// windows and dialogs above need.
QTEST_MAIN(DesktopTests)
#include "desktop_tests.moc"
