// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu's desktop side: a program file named at start-up, the close box and E&xit
// deciding whether the window closes, the file dialogs, and the listing printed as PDF.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <string>
#include <vector>

#include "asmfile/ProgramListing.h"
#include "machine/Codes.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "qt/StartUp.h"
#include "tests/rig/WindowRig.h"

using namespace hc11;
using namespace hc11::qt;

namespace {

// The entries exactly as the file holds them and as the list must show them. Whole strings are
// compared, so the column spacing and the trailing blank count.
const std::vector<std::string> kProgramLines{
    "LOOP                         33  -1   -1    0 ",
    "       LDAA    #$10          0    0    0   -1 ",
};

// The file is opened without text translation, so each line ends in CR LF on every platform. A
// failed QVERIFY returns only from this helper: the test is marked as failed, but its caller
// carries on. The file closes on return, so it can be read straight away.
void writeFile(const QString& path, const std::vector<std::string>& lines) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (const std::string& line : lines) file.write((line + "\r\n").c_str());
}

// The main window over the model, bound and shown as the program starts it.
struct ShownWindow {
    // Declared before the window, whose initialiser takes the rig's form; the rig is therefore
    // also destroyed after the window.
    test::WindowRig rig;
    MainWindow window{rig.form};
    ShownWindow() {
        window.bindControls(rig.parts.menus.bar);
        bindApplicationEnd(window, rig.form);
        window.show();
    }
    // The list widget that shows these items, if any.
    QListWidget* listShowing(const std::vector<std::string>& items) const {
        // Searches the whole widget tree and wants an exact match: same items, same order, same
        // number. An empty `items` matches the first empty list found.
        for (QListWidget* list : window.findChildren<QListWidget*>()) {
            std::vector<std::string> shown;
            for (int i = 0; i < list->count(); ++i) shown.push_back(list->item(i)->text().toStdString());
            if (shown == items) return list;
        }
        return nullptr;
    }
};

// Counts the page objects by searching the raw bytes of the PDF. A file that can't be opened gives
// -1, which no count can equal.
int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    // The lookahead turns down "/Type /Pages", the node that groups the pages, and would otherwise
    // add to the count. Latin-1 turns each byte into one character, so binary streams do no harm.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(bytes).count(page));
}

}  // namespace

class FilesTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsWithTheProgramFileNamed() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("START.A11"));
        // Six lines stand before the program. The checks below want "LOOP" alone in one list and
        // the two program lines alone in another, so no separator or blank entry may show up in
        // either.
        std::vector<std::string> file{"LOOP", " 0 ", "   ", "===", "   ", "==="};
        file.insert(file.end(), kProgramLines.begin(), kProgramLines.end());
        writeFile(path, file);

        ShownWindow shown;
        openOnStart(shown.rig.form, path.toStdString());
        QVERIFY(shown.listShowing(kProgramLines) != nullptr);
        QVERIFY(shown.listShowing({"LOOP"}) != nullptr);
        QCOMPARE(shown.window.windowTitle(), path);

        // Started without a file name, the window must stay empty and must not put up any message.
        ShownWindow none;
        openOnStart(none.rig.form, std::nullopt);
        QVERIFY(none.rig.parts.InstructionList.items().empty());
        QVERIFY(none.rig.platform.shown().empty());
    }

    void closeBoxAsksWhileModified() {
        ShownWindow shown;
        shown.rig.addLine(code::NOP);
        // The answer is laid in before close(), because the question is asked and answered during
        // that call.
        shown.rig.platform.answerMessages({MsgAnswer::Cancel});
        // QWidget::close() returns false when the close event is refused, which is how Cancel
        // keeps the window open.
        QVERIFY(!shown.window.close());
        QVERIFY(shown.window.isVisible());
        QCOMPARE(shown.rig.platform.shownTexts(), std::vector<std::string>{"Save before exit?"});
        QVERIFY(!shown.rig.form.closing());

        // The line is still unsaved, so a second answer has to be ready for the next attempt.
        shown.rig.platform.answerMessages({MsgAnswer::No});
        QVERIFY(shown.window.close());
        QVERIFY(!shown.window.isVisible());
        QVERIFY(shown.rig.form.closing());
    }

    void exitClosesTheWindow() {
        ShownWindow shown;
        // Nothing was changed in this program, so the window must close without a question.
        shown.rig.parts.menu("mnuFileExit").click();
        QVERIFY(!shown.window.isVisible());
        QVERIFY(shown.rig.form.closing());
        QVERIFY(shown.rig.platform.shown().empty());
    }

    void fileDialogs() {
        // The filter text alternates description and pattern, split by "|". These four fields must
        // become the two name filters below, as each description already carries its pattern in
        // brackets.
        const FileDialogRequest request{"Tabrin Assem Files (*.a11)|*.a11|All Assembler Files (*.asm)|*.asm", "PROG.A11"};
        const QStringList filters{QStringLiteral("Tabrin Assem Files (*.a11)"), QStringLiteral("All Assembler Files (*.asm)")};
        auto save = buildFileDialog(request, QFileDialog::AcceptSave);
        QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
        // With this option off, the dialog asks before it replaces an existing file.
        QVERIFY(!save->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(save->nameFilters(), filters);
        // The dialog reports a full path, so only the file name is compared; value(0) gives an
        // empty string if nothing is selected.
        QCOMPARE(QFileInfo(save->selectedFiles().value(0)).fileName(), QStringLiteral("PROG.A11"));

        auto open = buildFileDialog(FileDialogRequest{request.filter, ""}, QFileDialog::AcceptOpen);
        QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(open->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(open->nameFilters(), filters);
    }

    void sixtySevenLinesPrintAsTwoPdfPages() {
        test::WindowRig rig;
        // 67 lines must overflow one page and still fit on two.
        for (int i = 0; i < 67; ++i) rig.addLine(code::LDA, kRegA, kModeDirect, "$10");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("listing.pdf"));
        QVERIFY(printToPdf(BuildListing(rig.parts.lines), path));
        QCOMPARE(pdfPages(path), 2);
    }

    // Without a printer the listing is offered as a PDF file: "No" leaves it, "Yes" asks for
    // the file and writes it.
    void withoutAPrinterTheListingCanBecomeAPdf() {
        // The offer of a PDF is made only where no printer is found, so this test can't run on a
        // machine that has one.
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("listing.pdf"));
        PrintJob job{"Courier New", kListingFontSize, {{"       NOP"}}};
        QtPlatform platform;
        // "No" goes first: it must leave no file behind, which could not be told once "Yes" had
        // written one.
        for (bool save : {false, true}) {
            int questions = 0;
            QTimer answer;
            // print() blocks in modal dialogs, so the answers come from a timer that keeps firing
            // inside their event loops. Each tick deals with whichever dialog is on top.
            connect(&answer, &QTimer::timeout, this, [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    ++questions;
                    box->button(save ? QMessageBox::Yes : QMessageBox::No)->click();
                } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    dialog->selectFile(path);
                    // accept() is protected in QFileDialog but public in QDialog; the call is
                    // virtual, so the file dialog's own version still runs.
                    static_cast<QDialog*>(dialog)->accept();
                }
            });
            answer.start(10);
            platform.print(job);
            QCOMPARE(questions, 1);
            QCOMPARE(QFile::exists(path), save);
        }
        QCOMPARE(pdfPages(path), 1);
    }

    // A full page at 14 points is taller than a sheet: it is drawn smaller rather than losing
    // its last lines.
    void aFullPageFitsTheSheet() {
        PrintJob job{"Courier New", kListingFontSize, {std::vector<std::string>(kListingLinesPerPage, "XXXXXXXX")}};
        QImage sheet(595, 842, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        renderJob(painter, job, [] {});
        // Painting has to be finished before the pixels are read.
        painter.end();
        // Each printed line is one band of rows with ink, blank rows between them.
        int bands = 0;
        bool inkAbove = false;
        for (int y = 0; y < sheet.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < sheet.width() && !ink; ++x) ink = qGray(sheet.pixel(x, y)) < 128;
            // A band starts where ink follows a blank row: blank, ink, ink, blank, ink makes 2.
            // Lines that touch or fall off the sheet lower the count.
            if (ink && !inkAbove) ++bands;
            inkAbove = ink;
        }
        QCOMPARE(bands, kListingLinesPerPage);
    }
};

QTEST_MAIN(FilesTests)
#include "files_tests.moc"
