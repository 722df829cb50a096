// SPDX-License-Identifier: GPL-3.0-or-later
// Breakpoints: a run stops before them and goes on from there, they follow their lines
// through inserts and deletions, and they are kept beside the program file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "asmfile/BreakpointFile.h"
#include "machine/InstructionSet.h"
#include "tests/asmfile/AsmFileRig.h"
#include "tests/files/FilesRig.h"

namespace hc11::test {
namespace {

// Drives a loaded main window through its menus, its list and its files, and compares the
// breakpoint set with what the user sees of it: where a run stops, the marks beside the list, the
// status box and the side file. Lines count from 0 in the list and in the set, but from 1 in the
// status text and the side file. Tests that go through a table of cases build a new rig for each,
// so that no line, register or breakpoint carries over; a second rig also stands for reopening a
// saved program.
class BreakpointsTest : public ::testing::Test {
protected:
    FilesRig rig;
    // Both references point into rig, so rig must stay declared above them: members are
    // initialised in the order of their declaration.
    MainWindowParts& parts = rig.parts;
    Breakpoints& breakpoints = rig.parts.breakpointsMenu.breakpoints;
    void incA(int count) {
        for (int i = 0; i < count; ++i) rig.addLine(code::INC, kRegA, kModeImmediate);
    }
    // The menu item works on the selected line, so the selection moves to this line and stays
    // there.
    void toggleOn(int line) {
        parts.InstructionList.setListIndex(line);
        parts.menu("mnuInstrnToggleBreakpoint").click();
    }
    std::string readAll(const std::string& path) {
        // Binary mode keeps CR LF as two characters on every platform, which the exact comparison
        // of the side file needs.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(BreakpointsTest, ARunStopsBeforeTheLineAndGoesOnFromIt) {
    for (const int delay : {0, 1}) {  // a free run and an animation
        SCOPED_TRACE(delay ? "animation" : "free run");
        FilesRig fresh;
        MainWindowParts& f = fresh.parts;
        for (int i = 0; i < 6; ++i) fresh.addLine(code::INC, kRegA, kModeImmediate);
        fresh.setReg(kRegA, 0);
        f.runner.settings.animationDelay = delay;
        f.breakpointsMenu.toggleAt(3);
        f.breakpointsMenu.toggleAt(5);  // the last line
        f.runMenu.mnuRunFrmStrt_Click();
        EXPECT_EQ(f.machine.reg(kRegA), 3) << "the breakpoint's line did not run";
        EXPECT_EQ(f.InstructionList.listIndex(), 3);
        EXPECT_EQ(f.Text5.text(), "Breakpoint at line 4");
        EXPECT_TRUE(f.runner.stoppedAtBreakpoint());
        // "Done" belongs to a run that reached the program's end, so a stop at a breakpoint must
        // not show it.
        for (const ShownBox& box : fresh.platform.shown()) EXPECT_NE(box.text, "Done");

        f.runMenu.mnuRunFrmCrnt_Click();  // on from the breakpoint, to the next one
        EXPECT_EQ(f.machine.reg(kRegA), 5);
        EXPECT_EQ(f.Text5.text(), "Breakpoint at line 6");
        f.runMenu.mnuRunFrmCrnt_Click();
        EXPECT_EQ(f.machine.reg(kRegA), 6);
        EXPECT_FALSE(f.runner.stoppedAtBreakpoint());
        EXPECT_EQ(fresh.platform.shown().back().text, "Done");
    }
}

TEST_F(BreakpointsTest, ToggleTwiceClearsAndNoLineSelectedSetsNothing) {
    incA(3);
    toggleOn(1);
    EXPECT_EQ(breakpoints.lines(), std::vector<int>{1});
    toggleOn(1);
    EXPECT_TRUE(breakpoints.empty());
    parts.InstructionList.setListIndex(-1);
    parts.menu("mnuInstrnToggleBreakpoint").click();
    EXPECT_TRUE(breakpoints.empty());
}

TEST_F(BreakpointsTest, BreakpointsFollowTheirLines) {
    // The edits go straight to the list box, not through a menu, so the breakpoints have to follow
    // the list's own changes. Each case starts with breakpoints at 2 and 4 of six lines.
    struct Case {
        const char* name;
        std::function<void(ListBox&)> edit;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"insert before both", [](ListBox& l) { l.addItem("x", 0); }, {3, 5}},
        {"insert between", [](ListBox& l) { l.addItem("x", 3); }, {2, 5}},
        {"insert at a breakpoint's line", [](ListBox& l) { l.addItem("x", 2); }, {3, 5}},
        {"append", [](ListBox& l) { l.addItem("x"); }, {2, 4}},
        {"delete before both", [](ListBox& l) { l.removeItem(0); }, {1, 3}},
        {"delete the breakpoint's line", [](ListBox& l) { l.removeItem(2); }, {3}},
        {"delete the last line", [](ListBox& l) { l.removeItem(5); }, {2, 4}},
        {"overwrite a line", [](ListBox& l) { l.setList(2, "y"); }, {2, 4}},
        {"clear", [](ListBox& l) { l.clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilesRig fresh;
        for (int i = 0; i < 6; ++i) fresh.addLine(code::NOP);
        fresh.parts.breakpointsMenu.toggleAt(2);
        fresh.parts.breakpointsMenu.toggleAt(4);
        c.edit(fresh.parts.InstructionList);
        EXPECT_EQ(fresh.parts.breakpointsMenu.breakpoints.lines(), c.after);
        EXPECT_EQ(fresh.parts.InstructionList.markedLines(), c.after) << "the marks beside the list follow too";
    }
}

// A click in the gutter beside a line toggles its breakpoint, drawn as a mark on that line,
// and leaves the selection where it was; beside no line it does nothing.
TEST_F(BreakpointsTest, AGutterClickTogglesTheLinesMark) {
    ListBox& list = parts.InstructionList;
    EXPECT_EQ(list.gutterWidth(), kBreakpointGutterWidth);
    EXPECT_EQ(list.markColour(), kBreakpointColour);
    incA(4);
    list.setListIndex(0);
    EXPECT_TRUE(list.markedLines().empty()) << "no breakpoint, no mark";
    // The clicks share one list, so each row expects what the rows before it left, in ascending
    // order and not in the order of the clicks.
    const std::pair<int, std::vector<int>> clicks[] = {
        {3, {3}},     // the last line
        {0, {0, 3}},  // the first
        {4, {0, 3}},  // beside no line
        {-1, {0, 3}},
        {3, {0}},     // again: cleared
    };
    for (const auto& [line, marks] : clicks) {
        SCOPED_TRACE(line);
        list.userClickedGutter(line);
        EXPECT_EQ(breakpoints.lines(), marks);
        EXPECT_EQ(list.markedLines(), marks);
        EXPECT_EQ(list.listIndex(), 0);
    }
    // Ctrl+B and a reopened program's side file mark their lines as well.
    toggleOn(2);
    EXPECT_EQ(list.markedLines(), (std::vector<int>{0, 2}));
    // Replaces the whole set: 0 and 2 lose their marks, and only 1 has one.
    breakpoints.set({1});
    EXPECT_EQ(list.markedLines(), std::vector<int>{1});
}

TEST_F(BreakpointsTest, KeptBesideTheProgramThroughSaveAndOpen) {
    incA(4);
    toggleOn(0);
    toggleOn(3);
    const std::string program = rig.folder.file("PROG.A11");
    rig.saveAs(program);
    EXPECT_EQ(readAll(program + ".brk"), "1\r\n4\r\n");

    FilesRig other;
    other.openAsNew(program);
    EXPECT_EQ(other.parts.breakpointsMenu.breakpoints.lines(), (std::vector<int>{0, 3}));
    EXPECT_EQ(other.parts.Text5.text().find("Breakpoints"), std::string::npos) << other.parts.Text5.text();

    // Saved without breakpoints, the side file goes.
    other.parts.breakpointsMenu.toggleAt(0);
    // Both toggles clear a breakpoint read from the side file, so the save below has none to
    // write.
    other.parts.breakpointsMenu.toggleAt(3);
    other.parts.fileMenu.mnuFileSave_Click();
    EXPECT_FALSE(std::filesystem::exists(program + ".brk"));
}

TEST_F(BreakpointsTest, ASideFileWithLinesTheProgramLacksSaysWhatWasIgnored) {
    incA(4);
    const std::string program = rig.folder.file("PROG.A11");
    rig.saveAs(program);
    // A line counts if it is plain digits from 1 to 4, the program's length; "+3" is refused
    // although 3 is accepted. Empty lines are skipped without being counted. The note counts every
    // refused line but quotes at most five, so six 9s give "ignored 6" and end in "...". A number
    // of twenty digits is refused like any other out of range.
    const struct {
        const char* content;
        std::vector<int> lines;
        const char* note;  // "" for none
    } cases[] = {
        {"1\r\n4\r\n", {0, 3}, ""},  // the last line that the program has
        {" 2 \r\n\r\n", {1}, ""},    // blanks around a number, an empty line
        {"5\r\n2\r\n", {1}, ": ignored 1 line naming no line of the program (\"5\")."},
        {"0\r\nx\r\n-1\r\n+3\r\n3\r\n", {2}, ": ignored 4 lines naming no line of the program (\"0\", \"x\", \"-1\", \"+3\")."},
        {"9\r\n9\r\n9\r\n9\r\n9\r\n9\r\n1\r\n", {0}, ": ignored 6 lines naming no line of the program (\"9\", \"9\", \"9\", \"9\", \"9\", ...)."},
        {"99999999999999999999\r\n", {}, ": ignored 1 line naming no line of the program (\"99999999999999999999\")."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        WriteBytes(program + ".brk", c.content);
        FilesRig other;
        // Emptied because the note is added after the text already in the box, and the comparison
        // below is exact.
        other.parts.Text5.setText("");
        other.openAsNew(program);
        EXPECT_EQ(other.parts.InstructionList.listCount(), 4) << "the program opens as usual";
        EXPECT_EQ(other.parts.breakpointsMenu.breakpoints.lines(), c.lines);
        const std::string status = other.parts.Text5.text();
        if (*c.note) EXPECT_EQ(status, "Breakpoints of " + program + ".brk" + c.note);
        else EXPECT_EQ(status.find("Breakpoints"), std::string::npos) << status;
    }
}

TEST_F(BreakpointsTest, AnUnreadableSideFileLeavesTheProgramOpening) {
    incA(2);
    const std::string program = rig.folder.file("PROG.A11");
    rig.saveAs(program);
    // A folder of that name exists but cannot be read as a side file, which makes the reading fail
    // without changing any permissions.
    std::filesystem::create_directory(program + ".brk");  // a folder where the side file would be
    FilesRig other;
    other.parts.Text5.setText("before");
    other.openAsNew(program);
    EXPECT_EQ(other.parts.InstructionList.listCount(), 2);
    EXPECT_TRUE(other.parts.breakpointsMenu.breakpoints.empty());
    EXPECT_EQ(other.parts.Text5.text(),
              "before  Breakpoints of " + program + ".brk not read: it is not a regular file.")
        << "said after what the status box held";
    // The failed side file does not undo the opening: the program is still the current file.
    EXPECT_EQ(other.parts.state.currentFileName, program);
}

}  // namespace
}  // namespace hc11::test
