// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/SymbolMaintenance.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"
#include "tests/support/BoxDescription.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11 {
namespace {

// --- lines as the palette writes them ---

std::string LabelLine(const std::string& name, int row) {
    return FormatInstructionLine(code::LABEL, kRegNone, kModeNone, name, "", row);
}
std::string Branch(MnemonicCode mnemonic, const std::string& target, int row) {
    // A branch carries its symbol's name in the operand field, while a label line carries it in
    // the label field. Both hold the table row as a number of its own, which is what the
    // operations under test have to refresh.
    return FormatInstructionLine(mnemonic, kRegNone, kModeTarget, "", target, row);
}
std::string EquLine(const std::string& name, const std::string& value, int row) {
    // The name goes in the label field and the value in the operand field, as text in whichever
    // base the caller wrote it.
    return FormatInstructionLine(code::EQU, kRegNone, kModeNone, name, value, row);
}
std::string Op(MnemonicCode mnemonic, Register reg, AddressingMode mode, const std::string& operand, int row) {
    // For the indexed modes the formatted operand also gets its suffix, so CNT with kModeIndexedX
    // reads back as "CNT,X".
    return FormatInstructionLine(mnemonic, reg, mode, "", operand, row);
}
// A line without any symbol; it serves as filler that shifts the index of the lines after it.
std::string Nop() { return FormatInstructionLine(code::NOP, kRegNone, kModeNone, "", "", -1); }

// --- boxes, compared as one readable text each ---

using test::Describe;

// Plain messages are expected with an empty title and no icon, so a box that gained either would
// fail the comparison.
std::string Plain(const std::string& text) { return Describe(text, "", MsgIcon::None, MsgButtons::OK); }
std::string Warning(const std::string& text, const std::string& title) {
    return Describe(text, title, MsgIcon::Exclamation, MsgButtons::OK);
}
std::string Question(const std::string& text, const std::string& title) {
    return Describe(text, title, MsgIcon::Question, MsgButtons::YesNo);
}

std::string LabelQuestion(int lineNumber, const std::string& name) {
    return Question("Label psuedo instruction line[ " + std::to_string(lineNumber) +
                        "]\nWarning: Label Not found in table: " + name + "\n Probably purged.",
                    "You should delete label from code?");
}
// Same counting from 1 as for labels, but with its own text and title, so a test can tell which of
// the two tables asked.
std::string EquatesQuestion(int lineNumber, const std::string& name) {
    return Question("Equates instruction line[ " + std::to_string(lineNumber) +
                        "]\nWarning: Label Not found in table: " + name + "\n Probably purged.",
                    "Delete equates staement from code?");
}

// The list, its write switch, the two tables and the operations over a scripted platform.
struct Program {
    // Members are constructed in the order they are declared, and later ones are built from
    // earlier ones: the lines from the list box and switch, the tables from their boxes and the
    // platform, the maintenance object from all of these. Reordering them would hand out objects
    // that do not exist yet.
    ListBox listBox{"InstructionList"};
    // Starting with the "on" caption means that writing is enabled unless a test turns it off.
    MenuItem writeSwitch{"mnuInstrnListWrite", std::string(kWriteSwitchOnCaption)};
    ProgramLines lines{listBox, writeSwitch};
    ListBox labelBox{"Labels(0)"};
    ListBox equateBox{"Labels(1)"};
    test::ScriptedPlatform platform;
    SymbolTables tables{labelBox, equateBox, platform};
    SymbolMaintenance maintenance{lines, tables, platform};

    void setLines(const std::vector<std::string>& texts) {
        // Lines go straight into the box, past the edit mode and the write switch, and the
        // modified flag stays false. Tests can therefore read that flag as the doing of the
        // operation alone.
        for (const std::string& text : texts) lines.box().addItem(text);
    }
    // The line argument is the list index stored for the row. It may be deliberately stale, since
    // the operations have to work it out again.
    void addLabel(const std::string& name, int line) {
        const auto row = tables.addAddressLabel(name);
        // A failed ASSERT in a helper returns from the helper only; here it keeps an empty
        // optional from being dereferenced, while the test itself goes on.
        ASSERT_TRUE(row.has_value());
        tables.setLabelLine(*row, line);
    }
    void addEquate(const std::string& name, std::int32_t value, bool hex) {
        // The row text is made from the name and value, and then the numeric value and the base
        // flag are stored separately. The three can disagree after a change, so tests check each
        // of them.
        const auto row = tables.addEquate(SymbolTables::EquateRowText(name, value));
        ASSERT_TRUE(row.has_value());
        tables.setEquateValue(*row, value);
        tables.setEquateHex(*row, hex);
    }

    std::vector<std::string> texts() const { return lines.box().items(); }
    // An equate row is the name padded to eight columns followed by the value in hex, for example
    // "CNT     012c" for 300.
    std::vector<std::string> rows(SymbolTable which) { return tables.box(which).items(); }
    // Reads one stored line index per row of the address label table, in row order, so a row that
    // moved without its line index shows up.
    std::vector<int> labelLines() {
        std::vector<int> out;
        for (int r = 0; r < tables.rows(kAddressLabels); ++r) out.push_back(tables.labelLine(r));
        return out;
    }
    // Boxes come out in the order they were shown, which lets a test check the visiting order as
    // well as the texts.
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const test::ShownBox& b : platform.shown()) out.push_back(Describe(b));
        return out;
    }
};

// The two operations that rebuild the address label table share most of their behaviour;
// purge differs in visiting order and in the duplicate message.
struct Operation {
    // Goes into the trace, so a failure inside a shared loop tells which operation ran.
    const char* name;
    std::function<void(SymbolMaintenance&)> run;
    // Selects the expected result wherever the two operations differ.
    bool purge;
};

// Tests loop over this table and build a new Program for each entry, so the second operation never
// sees what the first one changed.
const std::vector<Operation> kLabelOperations = {
    {"RecalcAddressLabels", [](SymbolMaintenance& m) { m.RecalcAddressLabels(); }, false},
    {"PurgeTable(0)", [](SymbolMaintenance& m) { m.PurgeTable(kAddressLabels); }, true},
};

// For equates the two differ more than for labels: with duplicate rows, purge keeps one of them
// and recalculation keeps them all.
const std::vector<Operation> kEquateOperations = {
    {"RecalcEquates", [](SymbolMaintenance& m) { m.RecalcEquates(); }, false},
    {"PurgeTable(1)", [](SymbolMaintenance& m) { m.PurgeTable(kEquates); }, true},
};

// ---------------------------------------------------------------------------
// Address labels

TEST(SymbolAddressLabels, DeletingFirstLabelLineRenumbersRowsAndReferences) {
    for (const Operation& op : kLabelOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        p.setLines({LabelLine("A", 0), LabelLine("B", 1), Nop(), LabelLine("C", 2), Branch(code::BRA, "B", 1),
                    Branch(code::JSR, "C", 2), Branch(code::BNE, "A", 0)});
        p.addLabel("A", 0);
        p.addLabel("B", 1);
        p.addLabel("C", 3);
        p.lines.setEditMode(EditMode::Insert);
        p.lines.box().setListIndex(0);
        // This removes only the line. Row A stays in the table until the operation finds that no
        // label line claims it.
        ASSERT_TRUE(p.lines.deleteSelectedLine().has_value());
        // The flag has to be false here, or the check after the operation would prove nothing.
        ASSERT_FALSE(p.lines.modified());

        op.run(p.maintenance);

        EXPECT_EQ(p.rows(kAddressLabels), (std::vector<std::string>{"B", "C"}));
        // B stands at index 0 and C at index 2, because the deleted line moved everything up by
        // one.
        EXPECT_EQ(p.labelLines(), (std::vector<int>{0, 2}));
        // With A gone, B goes from row 1 to 0 and C from 2 to 1, in the label lines and in the
        // branches alike. The branch to A keeps its old number 0, which is now B's row, so that
        // number alone does not tell what it refers to.
        EXPECT_EQ(p.texts(), (std::vector<std::string>{LabelLine("B", 0), Nop(), LabelLine("C", 1),
                                                       Branch(code::BRA, "B", 0), Branch(code::JSR, "C", 1),
                                                       Branch(code::BNE, "A", 0)}));
        EXPECT_EQ(p.boxes(), (std::vector<std::string>{Plain("Label Not found :A")}));
        // Both passes move the selection and lines are rewritten on the way, yet selection and
        // edit mode have to come out as they went in.
        EXPECT_EQ(p.lines.selected(), 0);
        EXPECT_EQ(p.lines.editMode(), EditMode::Insert);
        EXPECT_TRUE(p.lines.modified());
    }
}

TEST(SymbolAddressLabels, BranchesWithoutALabelRowAreReportedAndLeftAlone) {
    const std::vector<std::string> lines = {
        Branch(code::BRA, "$02", -1),                        // relative offset, no label
        Branch(code::JMP, "$0000", -1),                      // absolute line number
        LabelLine("TOP", 0),
        FormatInstructionLine(code::BRSET, kRegNone, kModeTarget, "", "TOP", 7),  // never refreshed
        Op(code::LDA, kRegA, kModeExtended, "TOP", 9),       // an operand, not a target
        Branch(code::BSR, "GONE", 3),
    };
    // Only three of the six lines report. The BRSET and the LDA also name TOP with a wrong row
    // number, but they neither report nor change.
    const std::vector<std::string> forward = {Plain("Label Not found :$02"), Plain("Label Not found :$0000"),
                                              Plain("Label Not found :GONE")};
    for (const Operation& op : kLabelOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        p.setLines(lines);
        p.addLabel("TOP", 2);

        op.run(p.maintenance);

        // Even the stale numbers 7, 9 and 3 survive, since a line whose name is not resolved here
        // is not rewritten.
        EXPECT_EQ(p.texts(), lines);
        EXPECT_EQ(p.rows(kAddressLabels), (std::vector<std::string>{"TOP"}));
        // Purge visits from the last line up.
        const std::vector<std::string> expected = op.purge ? std::vector<std::string>(forward.rbegin(), forward.rend())
                                                            : forward;
        EXPECT_EQ(p.boxes(), expected);
    }
}

TEST(SymbolAddressLabels, DuplicateRowsKeepTheHigherRowAndWarnOnce) {
    for (const Operation& op : kLabelOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        p.setLines({LabelLine("L", 0), LabelLine("M", 1), Branch(code::BRA, "L", 0), Branch(code::BEQ, "M", 1)});
        p.addLabel("L", 0);
        p.addLabel("M", 1);
        // The table accepts a second row of the same name, so rows 0 and 2 are both L.
        p.addLabel("L", 0);
        const std::string text = op.purge ? "Duplicate label in labels table: L\n Higher table entries will be deleted."
                                          : "Duplicate label in labels table: L\nHigher table entries will be deleted";
        // The value -1 means no selection, so -2 tells a callback that never ran from a warning
        // shown with nothing selected.
        int selectedRowAtWarning = -2;
        p.platform.onMessage(text, [&] { selectedRowAtWarning = p.labelBox.listIndex(); });

        op.run(p.maintenance);

        EXPECT_EQ(p.boxes(), (std::vector<std::string>{Warning(text, "Warning: Address Labels")}));
        // Row 2 stayed, so L now follows M.
        EXPECT_EQ(p.rows(kAddressLabels), (std::vector<std::string>{"M", "L"}));
        // M is now row 0 with its line at index 1, and L is row 1 with its line at index 0. The
        // row order no longer follows the line order.
        EXPECT_EQ(p.labelLines(), (std::vector<int>{1, 0}));
        EXPECT_EQ(p.texts(), (std::vector<std::string>{LabelLine("L", 1), LabelLine("M", 0), Branch(code::BRA, "L", 1),
                                                       Branch(code::BEQ, "M", 0)}));
        if (op.purge) {
            // Purge has the lower row, the one about to go, selected while the warning is up. For
            // recalculation the row is not pinned down.
            EXPECT_EQ(selectedRowAtWarning, 0);
        }
    }
}

TEST(SymbolAddressLabels, TwoLabelLinesForOneRowWarnOnceAndOfferTheFirstForDeletion) {
    // Two rows and two lines of the same name: the first line visited warns; the second
    // finds the row taken and stays silent.
    for (const Operation& op : kLabelOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        p.setLines({LabelLine("L", 0), Nop(), LabelLine("L", 1)});
        p.addLabel("L", 0);
        p.addLabel("L", 2);
        // The first answer closes the warning and the second declines the deletion, so the order
        // has to match the order of the boxes.
        p.platform.answerMessages({MsgAnswer::OK, MsgAnswer::No});

        op.run(p.maintenance);

        const std::string warning = op.purge ? "Duplicate label in labels table: L\n Higher table entries will be deleted."
                                             : "Duplicate label in labels table: L\nHigher table entries will be deleted";
        EXPECT_EQ(p.boxes(), (std::vector<std::string>{Warning(warning, "Warning: Address Labels"), LabelQuestion(1, "L")}));
        EXPECT_EQ(p.rows(kAddressLabels), (std::vector<std::string>{"L"}));
        // The surviving row points at index 2, the later of the two label lines.
        EXPECT_EQ(p.labelLines(), (std::vector<int>{2}));
        // Because the deletion was declined, both lines stay and both carry row 0, the only row
        // left.
        EXPECT_EQ(p.texts(), (std::vector<std::string>{LabelLine("L", 0), Nop(), LabelLine("L", 0)}));
    }
}

TEST(SymbolAddressLabels, AnsweringTheDeletionQuestion) {
    // The line nearer the end takes the row; the other is offered for deletion.
    struct Case {
        MsgAnswer answer;
        std::vector<std::string> lines;
        // After Yes the first line is gone and the surviving label moves from index 2 to 1; after
        // No it stays at 2.
        std::vector<int> labelLines;
        int selected;
    };
    const std::vector<Case> cases = {
        {MsgAnswer::Yes, {Branch(code::BRA, "L", 0), LabelLine("L", 0), Nop()}, {1}, 2},
        {MsgAnswer::No, {LabelLine("L", 0), Branch(code::BRA, "L", 0), LabelLine("L", 0), Nop()}, {2}, 3},
    };
    for (const Operation& op : kLabelOperations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(op.name) + (c.answer == MsgAnswer::Yes ? " Yes" : " No"));
            Program p;
            // Row 4 in the branch does not exist in the table. It has to be replaced by 0, found
            // through the name L.
            p.setLines({LabelLine("L", 0), Branch(code::BRA, "L", 4), LabelLine("L", 0), Nop()});
            p.addLabel("L", 0);
            // The last line is selected so that the selection has to follow it: a deletion above
            // moves it from index 3 to 2.
            p.lines.box().setListIndex(3);
            p.platform.answerMessages({c.answer});

            op.run(p.maintenance);

            EXPECT_EQ(p.boxes(), (std::vector<std::string>{LabelQuestion(1, "L")}));
            EXPECT_EQ(p.texts(), c.lines);
            EXPECT_EQ(p.labelLines(), c.labelLines);
            EXPECT_EQ(p.lines.selected(), c.selected);
        }
    }
}

TEST(SymbolAddressLabels, SelectionAfterDeletedLinesMovesUp) {
    // Label lines X (first) and Y (last) have no rows; both are deleted.
    struct Case {
        int before;
        int after;
    };
    // The selection keeps to its line where that line survives: 2 becomes 1 once X is gone. A
    // selected X passes it to the line that takes its place, index 0. A selected Y was last, so it
    // goes to the new last line, index 1.
    const std::vector<Case> cases = {{-1, -1}, {0, 0}, {1, 0}, {2, 1}, {3, 1}};
    for (const Operation& op : kLabelOperations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(op.name) + " selected " + std::to_string(c.before));
            Program p;
            p.setLines({LabelLine("X", 0), Nop(), Branch(code::BRA, "$fe", -1), LabelLine("Y", 1)});
            p.lines.box().setListIndex(c.before);
            // The middle answer closes the plain message about the branch. It stands between the
            // two questions in both visiting orders, so one script serves both operations.
            p.platform.answerMessages({MsgAnswer::Yes, MsgAnswer::OK, MsgAnswer::Yes});

            op.run(p.maintenance);

            // The question counts the line where it stands at that moment.
            const std::vector<std::string> expected =
                op.purge ? std::vector<std::string>{LabelQuestion(4, "Y"), Plain("Label Not found :$fe"),
                                                    LabelQuestion(1, "X")}
                         : std::vector<std::string>{LabelQuestion(1, "X"), Plain("Label Not found :$fe"),
                                                    LabelQuestion(3, "Y")};
            EXPECT_EQ(p.boxes(), expected);
            EXPECT_EQ(p.texts(), (std::vector<std::string>{Nop(), Branch(code::BRA, "$fe", -1)}));
            EXPECT_EQ(p.lines.selected(), c.after);
        }
    }
}

TEST(SymbolAddressLabels, PurgeAfterDeletingALabelLineDropsItsRow) {
    Program p;
    p.setLines({LabelLine("A", 0), LabelLine("B", 1), Branch(code::BRA, "A", 0), Branch(code::BEQ, "A", 0),
                Branch(code::BRA, "B", 1)});
    p.addLabel("A", 0);
    p.addLabel("B", 1);
    p.lines.box().setListIndex(0);
    // The call returns the mnemonic code of the removed line, which confirms here that a label
    // line was deleted and not a branch.
    ASSERT_EQ(p.lines.deleteSelectedLine(), code::LABEL);

    p.maintenance.PurgeTable(kAddressLabels);

    EXPECT_EQ(p.rows(kAddressLabels), (std::vector<std::string>{"B"}));
    EXPECT_EQ(p.labelLines(), (std::vector<int>{0}));
    // The message comes once for each branch that names A, not once for the missing name.
    EXPECT_EQ(p.boxes(), (std::vector<std::string>{Plain("Label Not found :A"), Plain("Label Not found :A")}));
    EXPECT_EQ(p.texts(), (std::vector<std::string>{LabelLine("B", 0), Branch(code::BRA, "A", 0),
                                                   Branch(code::BEQ, "A", 0), Branch(code::BRA, "B", 0)}));
}

TEST(SymbolAddressLabels, LoadPlaceholdersGetRealRows) {
    Program p;
    // The second branch carries fields a target line never has; the rewrite normalises them.
    p.setLines({Branch(code::BRA, "END", -9999), LabelLine("START", -9999), LabelLine("END", -9999),
                FormatInstructionLine(code::BNE, kRegA, kModeExtended, "X", "START", -9999)});
    // Both rows start with line index 0; the purge has to replace these by the real positions 1
    // and 2.
    p.addLabel("START", 0);
    p.addLabel("END", 0);

    p.maintenance.PurgeTable(kAddressLabels);

    // The last branch loses its register, its extended mode and its label field "X", and ends up
    // the same as a branch built by the helper.
    EXPECT_EQ(p.texts(), (std::vector<std::string>{Branch(code::BRA, "END", 1), LabelLine("START", 0),
                                                   LabelLine("END", 1), Branch(code::BNE, "START", 0)}));
    EXPECT_EQ(p.labelLines(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(p.boxes().empty());
}

TEST(SymbolAddressLabels, ALabelOfTheLongestNameKeepsItsRow) {
    for (const Operation& op : kLabelOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        // The name has six characters. Row 7 does not exist, so only a comparison over the full
        // name can lead to the right row.
        p.setLines({Branch(code::BRA, "LOOPER", 7), LabelLine("LOOPER", 7)});
        // No line defines GONE, so its row is dropped and LOOPER moves from row 1 to 0. The line
        // index kept for LOOPER must be its own, 1, and not one left from the dropped row.
        p.addLabel("GONE", 5);
        p.addLabel("LOOPER", 1);

        op.run(p.maintenance);

        EXPECT_EQ(p.rows(kAddressLabels), (std::vector<std::string>{"LOOPER"}));
        EXPECT_EQ(p.labelLines(), (std::vector<int>{1}));
        EXPECT_EQ(p.texts(), (std::vector<std::string>{Branch(code::BRA, "LOOPER", 0), LabelLine("LOOPER", 0)}));
        EXPECT_TRUE(p.boxes().empty());
    }
}

TEST(SymbolAddressLabels, RecalcSelectsEachVisitedLine) {
    Program p;
    p.setLines({Nop(), Nop(), Nop(), Nop()});
    std::vector<int> selections;
    // Connected after the lines are in place, so the recorded sequence holds only the changes made
    // by the operation.
    p.lines.box().selectionChanged.connect([&](int index) { selections.push_back(index); });

    p.maintenance.RecalcAddressLabels();

    // Last to first, first to last, then back to no selection.
    EXPECT_EQ(selections, (std::vector<int>{3, 2, 1, 0, 1, 2, 3, -1}));
}

TEST(SymbolAddressLabels, FullTableUsesRow100) {
    for (const Operation& op : kLabelOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        std::vector<std::string> lines;
        // Starting at 1 leaves N0 without a label line. The labels N1 to N100 take the list
        // indices 0 to 99, and the branch comes in at index 100.
        for (int r = 1; r < kSymbolTableRows; ++r) lines.push_back(LabelLine("N" + std::to_string(r), r));
        lines.push_back(Branch(code::BRA, "N100", 100));
        p.setLines(lines);
        // Fills the table to its limit, rows 0 to 100, with row number and name number equal.
        for (int r = 0; r < kSymbolTableRows; ++r) p.addLabel("N" + std::to_string(r), 0);

        op.run(p.maintenance);

        // Only N0 is dropped. The check is an ASSERT because the loop below reads rows up to 99
        // and must not run on a shorter table.
        ASSERT_EQ(p.tables.rows(kAddressLabels), kSymbolTableRows - 1);
        for (int r = 0; r < kSymbolTableRows - 1; ++r) {
            EXPECT_EQ(p.tables.rowName(kAddressLabels, r), "N" + std::to_string(r + 1));
            EXPECT_EQ(p.tables.labelLine(r), r);
            EXPECT_EQ(LineSymbolIndex(p.lines.line(r)), r);
        }
        // The branch to N100 held row 100, the last one possible, and follows it down to 99.
        EXPECT_EQ(p.lines.line(100), Branch(code::BRA, "N100", 99));
        EXPECT_TRUE(p.boxes().empty());
    }
}

// ---------------------------------------------------------------------------
// Equates

TEST(SymbolEquates, ValueIsReadBackFromTheLineInItsBase) {
    struct Case {
        // Operand text as it stands in the EQU line before the operation; the value is read from
        // here and not from the table row.
        std::string lineValue;
        // Base flag of the table row. It decides whether the value is written back as hex or as
        // decimal, and it must survive the operation.
        bool hex;
        // The row shows the value in hex whatever the flag says. Negative values appear as their
        // low 16 bits: -5 is 65536 - 5 = 65531, or fffb.
        std::string rowText;
        std::int32_t value;
        // Hex values come back with a $ sign, lower-case digits and two or four places, so "&h1F"
        // turns into "$1f" and "$12c" into "$012c".
        std::string rewritten;
        bool notANumber;
    };
    const std::vector<Case> cases = {
        {"300", false, "CNT     012c", 300, "300", false},
        {"$12c", true, "CNT     012c", 300, "$012c", false},
        {"$1f", true, "CNT     1f", 31, "$1f", false},
        {"&h1F", true, "CNT     1f", 31, "$1f", false},
        {"10", false, "CNT     0a", 10, "10", false},
        // Two digits up to $ff, four from $100 on.
        {"$ff", true, "CNT     ff", 255, "$ff", false},
        {"$100", true, "CNT     0100", 256, "$0100", false},
        {"$101", true, "CNT     0101", 257, "$0101", false},
        {"256", false, "CNT     0100", 256, "256", false},
        {"$ffff", true, "CNT     ffff", 65535, "$ffff", false},
        {"-5", false, "CNT     fffb", -5, "-5", false},
        {"-1", false, "CNT     ffff", -1, "-1", false},
        // The widest value the six columns of the operand hold.
        {"-32768", false, "CNT     8000", -32768, "-32768", false},
        {"ABC", false, "CNT     00", 0, "0", true},
    };
    for (const Operation& op : kEquateOperations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(op.name) + " " + c.lineValue);
            Program p;
            // Rows 5 and 3 are both wrong on purpose; with a single row in the table, both lines
            // must end up with 0.
            p.setLines({EquLine("CNT", c.lineValue, 5), Op(code::LDA, kRegA, kModeImmediate, "CNT", 3)});
            // The value 99 matches none of the cases, so a value left unread from the line would
            // be noticed.
            p.addEquate("CNT", 99, c.hex);

            op.run(p.maintenance);

            EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{c.rowText}));
            // Row text and stored value are checked separately, because -1 and 65535 both show as
            // ffff and only the stored number tells them apart.
            EXPECT_EQ(p.tables.equateValue(0), c.value);
            EXPECT_EQ(p.tables.equateHex(0), c.hex);
            EXPECT_EQ(p.texts(), (std::vector<std::string>{EquLine("CNT", c.rewritten, 0),
                                                           Op(code::LDA, kRegA, kModeImmediate, "CNT", 0)}));
            const std::vector<std::string> expected =
                c.notANumber ? std::vector<std::string>{Plain("Equates values must be numbers (Using 0):CNT")}
                             : std::vector<std::string>{};
            EXPECT_EQ(p.boxes(), expected);
        }
    }
}

TEST(SymbolEquates, OperandReferencesAreRenumbered) {
    for (const Operation& op : kEquateOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        // These four lines must come out unchanged, for different reasons: a plain number, a name
        // without a row, an empty operand, and a branch target that only looks like an equate's
        // name.
        const std::string addNumber = Op(code::ADD, kRegA, kModeDirect, "$10", -1);
        const std::string andMissing = Op(code::AND, kRegA, kModeDirect, "GONE", 7);
        const std::string inca = Op(code::INC, kRegA, kModeImmediate, "", -1);
        const std::string branch = Branch(code::BRA, "CNT", -1);
        p.setLines({EquLine("CNT", "300", 1), EquLine("MASK", "$0f", 2),
                    Op(code::LDA, kRegA, kModeImmediate, "CNT", 1), Op(code::STA, kRegB, kModeIndexedX, "CNT", -8888),
                    addNumber, Op(code::LD, kRegX, kModeIndexedY, "MASK", 2), andMissing, inca, branch});
        // OLD has no EQU line and is dropped, which moves CNT from row 1 to 0 and MASK from 2 to
        // 1, so the references really have to be renumbered.
        p.addEquate("OLD", 1, false);
        p.addEquate("CNT", 300, false);
        p.addEquate("MASK", 15, true);
        p.lines.setEditMode(EditMode::Append);

        op.run(p.maintenance);

        EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{"CNT     012c", "MASK    0f"}));
        // The STA line held -8888 instead of a row and gets 0 like the other reference to CNT. The
        // unresolved AND line keeps its 7.
        EXPECT_EQ(p.texts(), (std::vector<std::string>{
                                 EquLine("CNT", "300", 0), EquLine("MASK", "$0f", 1),
                                 Op(code::LDA, kRegA, kModeImmediate, "CNT", 0),
                                 Op(code::STA, kRegB, kModeIndexedX, "CNT", 0), addNumber,
                                 Op(code::LD, kRegX, kModeIndexedY, "MASK", 1), andMissing, inca, branch}));
        // The rewritten line must still hold its index suffix exactly once, neither lost nor
        // doubled.
        EXPECT_EQ(LineOperandText(p.lines.line(3)).substr(0, 5), "CNT,X");
        // The number $10, the empty operand and the branch raise no message; only the missing name
        // does.
        EXPECT_EQ(p.boxes(), (std::vector<std::string>{Plain("Operand Label Not found :GONE")}));
        EXPECT_EQ(p.lines.editMode(), EditMode::Append);
        // Rewriting has to replace lines in place. Under the append mode set above, a line written
        // without regard to it would be added at the end and raise the count past 9.
        EXPECT_EQ(p.lines.count(), 9);
        EXPECT_EQ(p.lines.selected(), -1);
    }
}

// An indexed operand's name is compared without its suffix, however much of the suffix
// the six columns of the name hold.
TEST(SymbolEquates, IndexedOperandNamesOfEveryLengthResolve) {
    struct Case {
        const char* name;
        AddressingMode mode;
        const char* rowText;
    };
    // CNT leaves room for the whole suffix in the six columns, NAMES only for the comma, and
    // COUNTS for none of it. The direct mode case has no suffix at all and must not lose part of
    // its name.
    const Case cases[] = {
        {"CNT", kModeIndexedX, "CNT     10"},       {"NAMES", kModeIndexedX, "NAMES   10"},
        {"NAMES", kModeIndexedY, "NAMES   10"},     {"COUNTS", kModeIndexedX, "COUNTS  10"},
        {"COUNTS", kModeIndexedY, "COUNTS  10"},    {"COUNTS", kModeDirect, "COUNTS  10"},
    };
    for (const Operation& op : kEquateOperations) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(op.name) + " " + c.name + " mode " + std::to_string(NumberOf(c.mode)));
            Program p;
            p.setLines({EquLine(c.name, "$10", 4), Op(code::LDA, kRegB, c.mode, c.name, 4)});
            // Dropping this row moves the tested name from row 1 to 0, while the lines start with
            // row 4, so neither old number can pass by chance.
            p.addEquate("OLD", 1, false);
            p.addEquate(c.name, 16, true);

            op.run(p.maintenance);

            EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{c.rowText}));
            EXPECT_EQ(p.texts(), (std::vector<std::string>{EquLine(c.name, "$10", 0),
                                                           Op(code::LDA, kRegB, c.mode, c.name, 0)}));
            EXPECT_TRUE(p.boxes().empty());
        }
    }
}

TEST(SymbolEquates, DuplicateRows) {
    // Rows 0 and 1 share a name and differ in their hex flag, so the rewritten EQU line
    // shows which row it took.
    for (const Operation& op : kEquateOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        // The line's value 7 differs from both rows' values, 1 and 2, so the result shows that it
        // came from the line.
        p.setLines({EquLine("CNT", "7", 1), Op(code::LDA, kRegA, kModeDirect, "CNT", 1)});
        p.addEquate("CNT", 1, false);
        p.addEquate("CNT", 2, true);
        const std::string warning =
            "Duplicate label in equates table: CNT\nEquates deleted from instructions will be deleted.\n"
            "Otherwise higher table entries will be deleted";
        // Starts at a value that is no selection state, so a warning that never appeared cannot
        // look like one with nothing selected.
        int selectedRowAtWarning = -2;
        p.platform.onMessage(warning, [&] { selectedRowAtWarning = p.equateBox.listIndex(); });

        op.run(p.maintenance);

        if (op.purge) {
            // The higher row stays; the lower one is reported once and removed.
            EXPECT_EQ(p.boxes(), (std::vector<std::string>{Warning(warning, "Warning: Equates Labels")}));
            EXPECT_EQ(selectedRowAtWarning, 0);
            EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{"CNT     07"}));
            // The hex flag belonged to row 1. Finding it at row 0 shows that the flag moved down
            // together with its row, and it is why the line now reads "$07".
            EXPECT_TRUE(p.tables.equateHex(0));
            EXPECT_EQ(p.texts(), (std::vector<std::string>{EquLine("CNT", "$07", 0),
                                                           Op(code::LDA, kRegA, kModeDirect, "CNT", 0)}));
        } else {
            // Recalculation keeps every row of the name and refers to the first.
            EXPECT_TRUE(p.boxes().empty());
            EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{"CNT     07", "CNT     07"}));
            // The second row is updated as well, although the lines refer only to row 0. The line
            // keeps its decimal "7" because row 0 has no hex flag.
            EXPECT_EQ(p.tables.equateValue(1), 7);
            EXPECT_EQ(p.texts(), (std::vector<std::string>{EquLine("CNT", "7", 0),
                                                           Op(code::LDA, kRegA, kModeDirect, "CNT", 0)}));
        }
    }
}

TEST(SymbolEquates, PurgeOffersASecondEquLineOfTheSameNameForDeletion) {
    struct Case {
        MsgAnswer answer;
        std::vector<std::string> lines;
        // Deleting an EQU line also shifts the label lines below it, so the other table has to be
        // corrected too: TOP goes from index 1 to 0 after Yes and stays at 1 after No.
        std::vector<int> labelLines;
        int selected;
    };
    const std::vector<Case> cases = {
        {MsgAnswer::Yes,
         {LabelLine("TOP", 0), EquLine("CNT", "7", 0), Op(code::LDA, kRegA, kModeDirect, "CNT", 0)},
         {0},
         2},
        {MsgAnswer::No,
         {EquLine("CNT", "3", 0), LabelLine("TOP", 0), EquLine("CNT", "7", 0),
          Op(code::LDA, kRegA, kModeDirect, "CNT", 0)},
         {1},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == MsgAnswer::Yes ? "Yes" : "No");
        Program p;
        // The two EQU lines give different values, so the row shows which one was used. The LDA
        // starts with row 4 and has to get 0.
        p.setLines({EquLine("CNT", "3", 0), LabelLine("TOP", 0), EquLine("CNT", "7", 0),
                    Op(code::LDA, kRegA, kModeDirect, "CNT", 4)});
        p.addEquate("CNT", 0, false);
        p.addLabel("TOP", 1);
        // Selects the LDA line, which moves from index 3 to 2 if the first EQU line is deleted.
        p.lines.box().setListIndex(3);
        p.platform.answerMessages({c.answer});

        p.maintenance.PurgeTable(kEquates);

        // The last EQU line of the name gives the value.
        EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{"CNT     07"}));
        EXPECT_EQ(p.boxes(), (std::vector<std::string>{EquatesQuestion(1, "CNT")}));
        // After No, the first EQU line keeps its own value 3 although the row holds 7; only the
        // line that took the row is written from it.
        EXPECT_EQ(p.texts(), c.lines);
        EXPECT_EQ(p.labelLines(), c.labelLines);
        EXPECT_EQ(p.rows(kAddressLabels), (std::vector<std::string>{"TOP"}));
        EXPECT_EQ(p.lines.selected(), c.selected);
    }
}

TEST(SymbolEquates, RecalcTakesTheValueOfTheFirstEquLineOfAName) {
    Program p;
    // Both lines share one row but disagree on the value, and recalculation settles this without
    // asking.
    p.setLines({EquLine("CNT", "3", 0), EquLine("CNT", "7", 0)});
    p.addEquate("CNT", 0, false);

    p.maintenance.RecalcEquates();

    EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{"CNT     03"}));
    // The second line is rewritten from the row, so its 7 is replaced by 3. Purge decides the
    // other way and takes the last line's value.
    EXPECT_EQ(p.texts(), (std::vector<std::string>{EquLine("CNT", "3", 0), EquLine("CNT", "3", 0)}));
    EXPECT_TRUE(p.boxes().empty());
}

TEST(SymbolEquates, EquLineWithoutAnyRow) {
    for (const Operation& op : kEquateOperations) {
        SCOPED_TRACE(op.name);
        Program p;
        // The line carries -8888 instead of a row, and the table holds no NEW either.
        const std::string line = EquLine("NEW", "5", -8888);
        p.setLines({line, Nop()});
        p.addEquate("OLD", 1, false);
        p.platform.answerMessages({MsgAnswer::No});

        op.run(p.maintenance);

        // OLD goes because no line defines it, and no row is made for NEW: these operations only
        // keep, update or drop rows that were added before.
        EXPECT_TRUE(p.rows(kEquates).empty());
        EXPECT_EQ(p.texts(), (std::vector<std::string>{line, Nop()}));
        // Purge offers the line for deletion, and the answer No leaves it in place. Recalculation
        // only reports it.
        const std::string expected =
            op.purge ? EquatesQuestion(1, "NEW")
                     : Plain("Unkown error: Equates Not found but this is a equates instruction :NEW");
        EXPECT_EQ(p.boxes(), (std::vector<std::string>{expected}));
    }
}

TEST(SymbolEquates, PurgeAfterDeletingAnEquLineDropsItsRow) {
    Program p;
    p.setLines({EquLine("CNT", "1", 0), EquLine("MAX", "$ff", 1), Op(code::LDA, kRegA, kModeImmediate, "MAX", 1),
                Op(code::SUB, kRegB, kModeDirect, "CNT", 0)});
    p.addEquate("CNT", 1, false);
    p.addEquate("MAX", 255, true);
    p.lines.box().setListIndex(0);
    // Removes only the EQU line of CNT; its row and the SUB that uses it are left for the purge to
    // deal with.
    ASSERT_EQ(p.lines.deleteSelectedLine(), code::EQU);

    p.maintenance.PurgeTable(kEquates);

    EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{"MAX     ff"}));
    // MAX moves from row 1 to 0 and must bring its own value along. Leaving the values in place
    // would give it the 1 that belonged to CNT.
    EXPECT_EQ(p.tables.equateValue(0), 255);
    // The SUB still says row 0, now the row of MAX, but its operand names CNT, so it is reported
    // and not rewritten.
    EXPECT_EQ(p.texts(), (std::vector<std::string>{EquLine("MAX", "$ff", 0),
                                                   Op(code::LDA, kRegA, kModeImmediate, "MAX", 0),
                                                   Op(code::SUB, kRegB, kModeDirect, "CNT", 0)}));
    EXPECT_EQ(p.boxes(), (std::vector<std::string>{Plain("Operand Label Not found :CNT")}));
    EXPECT_EQ(p.lines.selected(), 0);
}

// ---------------------------------------------------------------------------
// Adding rows

// Row 100 is the last; the next name is refused with a message and leaves every row, and
// the other table's entries, as they were.
TEST(SymbolTables, TheRowAfterAFullTableIsRefused) {
    struct Case {
        SymbolTable which;
        const char* message;
    };
    const Case cases[] = {
        {kAddressLabels, "The address label table is full (101 entries). The name was not added."},
        {kEquates, "The equates table is full (101 entries). The name was not added."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Program p;
        // The other table's first row, to see that nothing lands beyond the full one.
        if (c.which == kAddressLabels) {
            // The value 77 with the hex flag set differs from what the refused name would bring,
            // so an entry that ran over into this table would be seen.
            p.addEquate("OTHER", 77, true);
        } else {
            p.addLabel("OTHER", 77);
        }
        // Each row gets a value equal to its index, so the last row, 100, can be recognised
        // afterwards.
        for (int r = 0; r < kSymbolTableRows; ++r) {
            const std::string name = "N" + std::to_string(r);
            if (c.which == kAddressLabels) {
                p.addLabel(name, r);
            } else {
                p.addEquate(name, r, true);
            }
        }
        ASSERT_EQ(p.tables.rows(c.which), kSymbolTableRows);
        // Row 100 must still be accepted without a message; only the next name is one too many.
        ASSERT_TRUE(p.boxes().empty());

        const std::optional<int> refused = c.which == kAddressLabels
                                               ? p.tables.addAddressLabel("EXTRA")
                                               : p.tables.addEquate(SymbolTables::EquateRowText("EXTRA", 5));

        // The refusal is reported to the caller as an empty optional as well as to the user in a
        // box, so callers have to test the result before using it as a row.
        EXPECT_FALSE(refused.has_value());
        EXPECT_EQ(p.boxes(), (std::vector<std::string>{Warning(c.message, "Error")}));
        EXPECT_EQ(p.tables.rows(c.which), kSymbolTableRows);
        EXPECT_EQ(p.tables.rowName(c.which, kSymbolTableRows - 1), "N100");
        if (c.which == kAddressLabels) {
            EXPECT_EQ(p.tables.labelLine(kSymbolTableRows - 1), 100);
            EXPECT_EQ(p.tables.equateValue(0), 77);
            EXPECT_TRUE(p.tables.equateHex(0));
        } else {
            EXPECT_EQ(p.tables.equateValue(kSymbolTableRows - 1), 100);
            EXPECT_TRUE(p.tables.equateHex(kSymbolTableRows - 1));
            // Row 0 is read as well as row 100, to show that the refused entry overwrote neither
            // end of the table.
            EXPECT_EQ(p.tables.equateValue(0), 0);
            EXPECT_TRUE(p.tables.equateHex(0));
            EXPECT_EQ(p.tables.labelLine(0), 77);
        }
    }
}

// ---------------------------------------------------------------------------
// Shared

TEST(SymbolMaintenance, WriteSwitchOffStillDeletesRowsAndReportsButWritesNoLine) {
    {
        // Row A has no label line and is dropped, so B moves from row 1 to 0. With the switch off
        // the lines still say 1, and the two stay apart until a later run with the switch on.
        const std::vector<std::string> lines = {LabelLine("B", 1), Branch(code::BRA, "B", 1), Branch(code::BRA, "A", 0)};
        for (const Operation& op : kLabelOperations) {
            SCOPED_TRACE(op.name);
            Program p;
            p.setLines(lines);
            p.addLabel("A", 5);
            p.addLabel("B", 5);
            p.lines.setWriteSwitch(false);

            op.run(p.maintenance);

            EXPECT_EQ(p.rows(kAddressLabels), (std::vector<std::string>{"B"}));
            // The stored line index is part of the table and not of the text, so it is corrected
            // from 5 to 0 despite the switch.
            EXPECT_EQ(p.labelLines(), (std::vector<int>{0}));
            EXPECT_EQ(p.texts(), lines);
            EXPECT_EQ(p.boxes(), (std::vector<std::string>{Plain("Label Not found :A")}));
            EXPECT_FALSE(p.lines.modified());
        }
    }
    {
        // With writing on, "$12c" would be rewritten as "$012c", so an unchanged text proves that
        // nothing was written even though the row takes the value 300.
        const std::vector<std::string> lines = {EquLine("CNT", "$12c", 1), Op(code::LDA, kRegA, kModeDirect, "CNT", 1),
                                                Op(code::LDA, kRegA, kModeDirect, "GONE", 0)};
        for (const Operation& op : kEquateOperations) {
            SCOPED_TRACE(op.name);
            Program p;
            p.setLines(lines);
            // The row GONE exists, but no EQU line defines it. It is dropped first, and the
            // operand that names it is then reported as not found.
            p.addEquate("GONE", 1, false);
            p.addEquate("CNT", 0, true);
            p.lines.setWriteSwitch(false);

            op.run(p.maintenance);

            EXPECT_EQ(p.rows(kEquates), (std::vector<std::string>{"CNT     012c"}));
            EXPECT_EQ(p.tables.equateValue(0), 300);
            EXPECT_EQ(p.texts(), lines);
            EXPECT_EQ(p.boxes(), (std::vector<std::string>{Plain("Operand Label Not found :GONE")}));
            EXPECT_FALSE(p.lines.modified());
        }
    }
}

TEST(SymbolMaintenance, RecalcTablesDoesAddressLabelsFirst) {
    Program p;
    // The operand line comes before the branch on purpose. If the order of the boxes followed the
    // list, the operand's message would come first, so the branch's message in front shows that
    // the labels are done first.
    p.setLines({Op(code::LDA, kRegA, kModeDirect, "NONE", 0), Branch(code::BRA, "GONE", 0)});

    p.maintenance.RecalcTables(true, true);

    EXPECT_EQ(p.boxes(), (std::vector<std::string>{Plain("Label Not found :GONE"),
                                                   Plain("Operand Label Not found :NONE")}));
}

TEST(SymbolMaintenance, EmptyListEmptiesTheChosenTablesAndAsksNothing) {
    struct Case {
        const char* name;
        std::function<void(SymbolMaintenance&)> run;
        // Rows expected to remain: 0 where the case covers that table, 2 where it must be left
        // alone.
        int labelRows;
        int equateRows;
    };
    const std::vector<Case> cases = {
        {"RecalcTables(true, true)", [](SymbolMaintenance& m) { m.RecalcTables(true, true); }, 0, 0},
        {"RecalcTables(true, false)", [](SymbolMaintenance& m) { m.RecalcTables(true, false); }, 0, 2},
        {"RecalcTables(false, true)", [](SymbolMaintenance& m) { m.RecalcTables(false, true); }, 2, 0},
        {"RecalcTables(false, false)", [](SymbolMaintenance& m) { m.RecalcTables(false, false); }, 2, 2},
        {"PurgeTable(0)", [](SymbolMaintenance& m) { m.PurgeTable(kAddressLabels); }, 0, 2},
        {"PurgeTable(1)", [](SymbolMaintenance& m) { m.PurgeTable(kEquates); }, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p;
        // Each table gets two rows of one name, the situation that can raise a duplicate warning.
        // With no line left to claim them, they must go without a box.
        p.addLabel("L", 0);
        p.addLabel("L", 3);
        p.addEquate("E", 1, false);
        p.addEquate("E", 2, true);

        c.run(p.maintenance);

        EXPECT_EQ(p.tables.rows(kAddressLabels), c.labelRows);
        EXPECT_EQ(p.tables.rows(kEquates), c.equateRows);
        EXPECT_TRUE(p.boxes().empty());
        EXPECT_EQ(p.lines.count(), 0);
        EXPECT_EQ(p.lines.selected(), -1);
        // Dropping rows alone does not mark the program as modified, since no line was touched.
        EXPECT_FALSE(p.lines.modified());
    }
}

}  // namespace
}  // namespace hc11
