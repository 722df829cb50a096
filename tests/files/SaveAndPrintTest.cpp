// SPDX-License-Identifier: GPL-3.0-or-later
// Save, Save As and Print through the File menu.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "machine/Codes.h"
#include "tests/files/FilesRig.h"
#include "tests/support/BoxDescription.h"

namespace hc11::test {
namespace {

// A NOP as the program layout stores it: the source text, then its number columns. The source
// layout ends after "NOP". Files are compared byte for byte, so the spacing counts.
const std::string kNopLine = "       NOP                   81  -1   -1   -1 ";

// A name without an extension gets .asm. Only .a11, in either case, selects the program layout;
// another extension such as .txt is kept and gets the source layout.
TEST(Saving, SaveAsNamesDecideTheLayout) {
    const struct {
        const char* typed;
        const char* saved;
        bool programFile;
    } cases[] = {
        {"PROG", "PROG.asm", false},
        {"PROG.A11", "PROG.A11", true},
        {"prog.a11", "prog.a11", true},
        {"PROG.txt", "PROG.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FilesRig rig;
        rig.addLine(code::NOP);
        // An earlier name, to show that the dialog offers it as its default and that the save then
        // replaces it with the name written.
        rig.parts.state.currentFileName = "BEFORE.ASM";
        rig.saveAs(rig.folder.file(c.typed));
        const std::string saved = rig.folder.file(c.saved);
        ASSERT_TRUE(std::filesystem::exists(saved));
        EXPECT_EQ(ReadBytes(saved), c.programFile ? CrLfLines({"   ", "===", "   ", "===", kNopLine})
                                                  : CrLfLines({"       NOP"}));
        EXPECT_EQ(rig.parts.state.currentFileName, saved);
        EXPECT_EQ(rig.form.caption(), saved);
        EXPECT_FALSE(rig.parts.lines.modified());
        const ShownBox& dialog = rig.platform.shown().front();
        EXPECT_EQ(dialog.kind, ShownBox::Kind::Save);
        EXPECT_EQ(dialog.text, "Tabrin Assem Files (*.a11)|*.a11|All Assembler Files (*.asm)|*.asm");
        EXPECT_EQ(dialog.defaultText, "BEFORE.ASM");
    }
}

TEST(Saving, SaveWritesToTheCurrentFileOrAsksForOne) {
    FilesRig rig;
    rig.addLine(code::NOP);
    rig.parts.fileMenu.mnuFileSave_Click();  // no name yet: Save As, cancelled
    // The dialog alone: cancelling it brings up no message.
    EXPECT_EQ(rig.platform.shown().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(rig.folder.path()));
    EXPECT_TRUE(rig.parts.lines.modified());
    EXPECT_EQ(rig.parts.state.currentFileName, "");

    const std::string path = rig.folder.file("PROG.ASM");
    // The answer has to be waiting before the click, because the dialog opens and is answered
    // within that call.
    rig.platform.answerSave(path);
    rig.parts.fileMenu.mnuFileSave_Click();
    EXPECT_EQ(ReadBytes(path), CrLfLines({"       NOP"}));
    // A second line makes the next save's bytes differ from the first's, so a Save that wrote
    // nothing would be noticed.
    rig.addLine(code::NOP);
    rig.platform.clearShown();
    rig.parts.fileMenu.mnuFileSave_Click();  // the current name, without a dialog
    EXPECT_TRUE(rig.platform.shown().empty());
    EXPECT_EQ(ReadBytes(path), CrLfLines({"       NOP", "       NOP"}));
    EXPECT_FALSE(rig.parts.lines.modified());
}

// The dialog asked about 'PROG'; the file written is 'PROG.asm', so replacing that one is
// asked separately.
TEST(Saving, ACompletedNameThatExistsIsReplacedOnlyWhenTheUserSaysSo) {
    // Both answers start from the same old file. No must leave the file, the empty current name
    // and the modified flag alone; Yes changes all three.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        FilesRig rig;
        rig.addLine(code::NOP);
        const std::string existing = rig.folder.file("PROG.asm");
        WriteBytes(existing, "old\r\n");
        rig.platform.answerMessages({answer});
        rig.saveAs(rig.folder.file("PROG"));
        // The question is the last box shown, after the Save dialog itself.
        EXPECT_EQ(Describe(rig.platform.shown().back()),
                  Describe(existing + " already exists.\nDo you want to replace it?", "Save As", MsgIcon::Exclamation,
                           MsgButtons::YesNo));
        const bool replaced = answer == MsgAnswer::Yes;
        EXPECT_EQ(ReadBytes(existing), replaced ? CrLfLines({"       NOP"}) : "old\r\n");
        EXPECT_EQ(rig.parts.state.currentFileName, replaced ? existing : "");
        EXPECT_EQ(rig.parts.lines.modified(), !replaced);
    }
}

// Files larger than this cannot be written by this process while it lasts (root included).
class FileSizeLimit {
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, which the code under test can report. Only
    // the soft limit is lowered, so the destructor may raise it again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler; in the other order, a write in between could still
    // end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the old limit back when it ended, while the first object was still meant to
    // hold it down.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(Saving, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    FilesRig rig;
    const std::string path = rig.folder.file("PROG.ASM");
    WriteBytes(path, "old\r\n");
    // Each line takes 12 bytes with its line end, so the program needs 2,400 bytes and passes the
    // limit of 100 long before it is complete.
    for (int i = 0; i < 200; ++i) rig.addLine(code::NOP);
    // With a name already set, Save opens no dialog, and the one box counted below is the error.
    rig.parts.state.currentFileName = path;
    {
        // The limit holds for the whole process, so the inner block lifts it before the checks,
        // whose output may itself go to a file.
        const FileSizeLimit limit(100);
        rig.parts.fileMenu.mnuFileSave_Click();
    }
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_TRUE(rig.parts.lines.modified());
    ASSERT_EQ(rig.platform.shown().size(), 1u);
    const ShownBox& box = rig.platform.shown()[0];
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.text, "Could not save the file " + path + "\nthe disk is full.\nThe previous file, if any, is unchanged.");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rig.folder.path()), {}), 1);
    // The pointer has to return to normal after a failure as well.
    EXPECT_EQ(rig.form.mousePointer(), MousePointer::Default);
}

// A page holds 66 lines, so 67 is the smallest count that needs a second. The operands run from
// $10 to $76 (10 + 66, in decimal digits), which lets the last line be recognised alone on page
// two.
TEST(Printing, SixtySevenLinesMakeTwoPages) {
    FilesRig rig;
    for (int i = 0; i < 67; ++i) rig.addLine(code::LDA, kRegA, kModeDirect, "$" + std::to_string(10 + i));
    // Cleared after the lines are entered, so that the last check shows printing does not set it.
    rig.parts.lines.setModified(false);
    rig.parts.fileMenu.mnuFilePrint_Click();
    ASSERT_EQ(rig.platform.printed().size(), 1u);
    const PrintJob& job = rig.platform.printed()[0];
    EXPECT_EQ(job.fontName, "Courier New");
    EXPECT_EQ(job.fontSize, 14);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].size(), 66u);
    // The printed line is the instruction text with its padding, without the number columns that a
    // saved program line carries.
    EXPECT_EQ(job.pages[1], std::vector<std::string>{"       LDAA     $76        "});
    EXPECT_FALSE(rig.parts.lines.modified());
}

}  // namespace
}  // namespace hc11::test
