// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rig/WindowRig.h"
#include "ui/CPU_6811/BugReportAddress.h"

namespace hc11::test {
namespace {

// Checks the four menu notes twice over: by clicking the menu item and inspecting the box the
// platform recorded, and by asking NoteFor for the text directly. Both ways split the text with
// linesOf, which breaks at each carriage return. It starts with one empty line, so empty text
// still gives one line, and a return at the start or end gives an empty line there. Exact counts
// and indexes can therefore stand for the layout.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

struct NoteCase {
    const char* item;
    const char* title;
    std::size_t lineCount;
    const char* first;
    const char* last;
    // Null means the line before the last is not checked for this note, whereas "" demands that it
    // be empty.
    const char* beforeLast;
};

TEST(NotesTest, EachItemShowsItsNoteLineByLine) {
    const NoteCase cases[] = {
        {"MnuNotesBugs", "Bug Report as of 7/7/95", 23, "", "See the notes menus", nullptr},
        {"mnuNotesThisVersion", "Notes, this version 2.6 as of 8/7/95", 13, "", "See the notes menus", ""},
        {"mnuNotesLimits", "Limitations, this version 2.5b as of 6/7/95", 17, "", "See the notes menus", ""},
        {"mnuNotesToDo", "To Do List as of 7/7/95", 16, "[0] Compact code", "See the notes menus", ""},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.item);
        // A fresh rig for each case keeps the list of shown boxes to this one click, so entry 0
        // belongs to the current item.
        WindowRig rig;
        rig.parts.menu(c.item).click();
        ASSERT_EQ(rig.platform.shown().size(), 1u);
        const ShownBox& box = rig.platform.shown()[0];
        EXPECT_EQ(box.title, c.title);
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_EQ(box.text.find('\n'), std::string::npos) << "lines are joined by carriage returns alone";
        const std::vector<std::string> lines = linesOf(box.text);
        // This stops the test on a wrong count, since the index lines.size() - 2 further down
        // needs at least two lines.
        ASSERT_EQ(lines.size(), c.lineCount);
        EXPECT_EQ(lines.front(), c.first);
        EXPECT_EQ(lines.back(), c.last);
        if (c.beforeLast) {
            EXPECT_EQ(lines[lines.size() - 2], c.beforeLast);
        }
    }
}

TEST(NotesTest, LinesKeepTheirBlanksAndTheBugsNoteNamesTheAddress) {
    // Index 0 is the empty opening line, so the numbered text starts at 1 and index 22 is the last
    // of the 23 lines.
    const std::vector<std::string> bugs = linesOf(NoteFor(Note::Bugs).text);
    EXPECT_EQ(bugs[1], "[1] When symbol table is being compacted");
    EXPECT_EQ(bugs[2], "  after deletion of an equates instruction, ") << "the trailing blank stays";
    EXPECT_EQ(bugs[20], "Please report bugs by email to:");
    EXPECT_EQ(bugs[21], kBugReportAddress) << "the address alone on its line";
    EXPECT_FALSE(kBugReportAddress.empty());
    EXPECT_EQ(bugs[22], "See the notes menus") << "no empty line before the last";

    const std::vector<std::string> limits = linesOf(NoteFor(Note::Limits).text);
    // The blank after \xA9 ends the hex escape; a hex digit directly behind it would be read as
    // part of the same character.
    EXPECT_EQ(limits[1], "\xA9 This version will load asms such that fields are separated by");
    EXPECT_EQ(limits[12], "\xA9 Operands entered in hex or decimal are recorded as hex only in ");
    EXPECT_EQ(limits[7], "    nor can they be characters.  eg LDAA #'A    is invalid .");

    const std::vector<std::string> version = linesOf(NoteFor(Note::ThisVersion).text);
    EXPECT_EQ(version[1], "v2.6 NOP, MUL Implemented.  IDIV implemented except for C flag");
    EXPECT_EQ(version[9], "");
    EXPECT_EQ(version[10], "VM.mX  N = Major feature changes, m = minor feature changes, X = bug fixes");

    // This note has no empty opening line: index 0 already holds its [0] entry.
    const std::vector<std::string> toDo = linesOf(NoteFor(Note::ToDo).text);
    EXPECT_EQ(toDo[5], "[4] Add PSEUDO OPS (LABELS EQU, SYB. BRA's etc) DONE'");
    EXPECT_EQ(toDo[13], "[C] Enter RAM values directly DONE");
}

}  // namespace
}  // namespace hc11::test
