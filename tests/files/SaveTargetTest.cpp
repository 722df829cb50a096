// SPDX-License-Identifier: GPL-3.0-or-later
// What the three opening items leave as the file Save writes: a file that cannot be opened
// changes nothing, and a file that was only passed, read in part or added to other lines
// never becomes the file a later Save replaces.

#include <gtest/gtest.h>

#include <random>

#include "machine/Codes.h"
#include "tests/files/FilesRig.h"
#include "tests/support/BoxDescription.h"

namespace hc11::test {
namespace {

using Open = void (FilesRig::*)(std::optional<std::string>);

struct OpenItem {
    const char* name;
    Open open;
};

const OpenItem kOpenItems[] = {
    {"open as new", &FilesRig::openAsNew},
    {"pass only", &FilesRig::openPassOnly},
    {"append", &FilesRig::openAppend},
};

const std::string kNop = "       NOP                   81  -1   -1   -1 ";

// Two lines entered and not saved, under the name of an earlier file.
void EnterTwoLines(FilesRig& rig, const std::string& name) {
    rig.addLine(code::NOP);
    rig.addLine(code::NOP);
    rig.parts.lines.setModified(true);
    rig.parts.state.currentFileName = name;
    rig.form.setCaption(name);
    rig.parts.lines.setWriteSwitch(false);
}

TEST(SaveTarget, AFileThatCannotBeOpenedChangesNothing) {
    FilesRig probe;
    std::filesystem::create_directory(probe.folder.path() / "FOLDER.ASM");
    const struct {
        std::string path;
        const char* reason;
    } files[] = {
        {probe.folder.file("MISSING.A11"), "the file does not exist"},
        {probe.folder.file("MISSING.ASM"), "the file does not exist"},
        {probe.folder.file("FOLDER.ASM"), "it is not a regular file"},
    };
    for (const OpenItem& item : kOpenItems) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(item.name) + ": " + file.path);
            FilesRig rig;
            EnterTwoLines(rig, "KEPT.A11");
            rig.parts.Text5.setText("status before");
            const std::vector<std::string> before = rig.lines();
            (rig.*item.open)(file.path);
            EXPECT_EQ(rig.lines(), before);
            EXPECT_TRUE(rig.parts.lines.modified());
            EXPECT_EQ(rig.parts.state.currentFileName, "KEPT.A11");
            EXPECT_EQ(rig.form.caption(), "KEPT.A11");
            EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), kWriteSwitchOffCaption);
            EXPECT_EQ(rig.parts.Text5.text(), "status before");
            EXPECT_FALSE(rig.parts.presets.loading);
            ASSERT_EQ(rig.platform.shown().size(), 2u);  // the Open dialog, then why
            EXPECT_EQ(Describe(rig.platform.shown()[1]),
                      Describe("Could not read the file " + file.path + "\n" + file.reason + ".", "Error",
                               MsgIcon::Exclamation, MsgButtons::OK));
        }
    }
}

// 3,000 random bytes hold no section end: the reading stops inside the label table.
std::string RandomBytes() {
    std::mt19937 random(22);
    std::string bytes(3000, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// After each reading, Save either asks for a name or writes the program's own file; the file
// that was read stays byte for byte as it was.
TEST(SaveTarget, OnlyAWholeReadingIntoAnEmptyProgramNamesTheProgram) {
    const std::string stopped = "The reading stopped early, so ";
    const std::string passed = "The file was only passed through, so ";
    const std::string added = "The file was added to other lines, so ";
    const std::string asks = "the program has no file name: Save asks for one.";
    std::vector<std::string> fullTable;
    for (int i = 0; i <= kSymbolTableRows; ++i) fullTable.push_back("E" + std::to_string(i) + "     EQU   1");
    const struct {
        const char* what;
        const char* file;
        std::vector<std::string> content;  // empty: RandomBytes
        bool programBefore;
        bool namedBefore;  // as OWN.ASM in the folder
        Open open;
        bool namesTheFile;
        std::string note;  // OWN stands for the own file's path
    } cases[] = {
        {"open as new, whole", "GOOD.A11", {"   ", "===", "   ", "===", kNop}, true, true, &FilesRig::openAsNew, true, ""},
        {"open as new, damaged", "DAMAGED.A11", {}, true, true, &FilesRig::openAsNew, false, stopped + asks},
        {"open as new, ends in a table", "SHORT.A11", {"LOOP", " 0 "}, false, false, &FilesRig::openAsNew, false,
         stopped + asks},
        {"open as new, full table", "FULL.ASM", fullTable, false, false, &FilesRig::openAsNew, false, stopped + asks},
        {"pass only, unnamed", "PASS.ASM", {"        LDAA  #1", "        STAA  $40"}, true, false,
         &FilesRig::openPassOnly, false, passed + asks},
        {"pass only, named", "PASS.ASM", {"        LDAA  #1"}, true, true, &FilesRig::openPassOnly, false,
         passed + "Save still writes to OWN."},
        {"pass only, empty program", "PASS.A11", {"   ", "===", "   ", "===", kNop}, false, false,
         &FilesRig::openPassOnly, false, passed + asks},
        {"append to nothing", "MORE.ASM", {"        LDAA  #1"}, false, false, &FilesRig::openAppend, true, ""},
        {"append to lines, unnamed", "MORE.ASM", {"        LDAA  #1"}, true, false, &FilesRig::openAppend, false,
         added + asks},
        {"append to lines, named", "MORE.A11", {"   ", "===", "   ", "===", kNop}, true, true, &FilesRig::openAppend,
         false, added + "Save still writes to OWN."},
        {"append, damaged", "DAMAGED.A11", {}, true, true, &FilesRig::openAppend, false,
         stopped + "Save still writes to OWN."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FilesRig rig;
        const std::string own = rig.folder.file("OWN.ASM");
        std::string note = c.note;
        if (const std::size_t at = note.find("OWN."); at != std::string::npos) note.replace(at, 3, own);
        if (c.programBefore) rig.addLine(code::LDA, kRegA, kModeImmediate, "$12");
        if (c.namedBefore) rig.parts.state.currentFileName = own;
        const std::string path = rig.folder.file(c.file);
        if (c.content.empty()) WriteBytes(path, RandomBytes());
        else WriteBytes(path, CrLfLines(c.content));
        const std::string bytes = ReadBytes(path);
        rig.parts.Text5.setText("");

        (rig.*c.open)(path);
        // New, before the reading, leaves the program unnamed.
        const bool keepsOwn = c.namedBefore && c.open != &FilesRig::openAsNew && !c.namesTheFile;
        EXPECT_EQ(rig.form.caption(), path);
        EXPECT_EQ(rig.parts.state.currentFileName, c.namesTheFile ? path : keepsOwn ? own : "");
        EXPECT_EQ(rig.parts.Text5.text(), note);

        rig.platform.clearShown();
        rig.platform.answerSave(std::nullopt);
        rig.parts.fileMenu.mnuFileSave_Click();
        const bool asked = !rig.platform.shown().empty() && rig.platform.shown()[0].kind == ShownBox::Kind::Save;
        EXPECT_EQ(asked, !c.namesTheFile && !keepsOwn);
        if (!c.namesTheFile) {
            EXPECT_EQ(ReadBytes(path), bytes);
        }
        EXPECT_EQ(std::filesystem::exists(own), keepsOwn);
    }
}

// A pass prints what its OUTA lines print; the note comes after it.
TEST(SaveTarget, TheNoteFollowsWhatThePassPrinted) {
    FilesRig rig;
    rig.addLine(code::NOP);
    rig.parts.Text5.setText("");
    rig.openPassOnly(rig.file("HELLO.ASM", {"        LDAA  #72", "        OUTA", "        LDAA  #105", "        OUTA"}));
    EXPECT_EQ(rig.parts.Text5.text(),
              "Hi  The file was only passed through, so the program has no file name: Save asks for one.");
}

// The case the fault was found with: Ctrl+S after Open as New of a damaged program file
// asked nothing and replaced the damaged file with the rows read so far.
TEST(SaveTarget, SaveAfterADamagedProgramFileAsksForAName) {
    FilesRig rig;
    EnterTwoLines(rig, "");
    const std::string path = rig.folder.file("DAMAGED.A11");
    WriteBytes(path, RandomBytes());
    rig.openAsNew(path);
    ASSERT_GE(rig.platform.shown().size(), 2u);
    EXPECT_NE(rig.platform.shown()[1].text.find("damaged"), std::string::npos);
    const std::string saved = rig.folder.file("SAVED.A11");
    rig.platform.answerSave(saved);
    rig.parts.fileMenu.mnuFileSave_Click();
    EXPECT_EQ(ReadBytes(path), RandomBytes());
    EXPECT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(rig.parts.state.currentFileName, saved);
}

}  // namespace
}  // namespace hc11::test
