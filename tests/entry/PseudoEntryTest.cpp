// SPDX-License-Identifier: GPL-3.0-or-later
// Labels, equates, comments, START and STOP entered from the palette: the names and values
// asked for, the table rows they add and the lines they write.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "program/SymbolTables.h"
#include "tests/entry/PaletteDriver.h"

namespace hc11::test {
namespace {

// Enters the instructions that ask for names or text instead of operands, and checks that the two
// records of an entry agree: the row in a symbol table and the line in the instruction list, which
// carries the row's index. Answers are queued in the order the entry asks for them, the name first
// and, for an equate, the value after it. LABEL and EQU share the name question, so several tests
// run both. Others vary where the line goes, or keep it from being written by closing the window,
// switching writing off or filling the table.
class PseudoEntryTest : public ::testing::Test, protected PaletteDriver {
protected:
    SymbolTables& symbols = parts.symbols;
};

// --- names ---
struct NameCase {
    const char* typed;
    const char* stored;
    bool cut;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.typed; }

class LabelName : public PseudoEntryTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LabelName, IsCutToSixCharacters) {
    const NameCase& c = GetParam();
    for (MnemonicCode code : {code::LABEL, code::EQU}) {
        SCOPED_TRACE(code);
        platform.clearShown();
        platform.answerInputs({c.typed});
        if (code == code::EQU) platform.answerInputs({"1"});
        click(code);
        EXPECT_EQ(inputs()[0].text, "Enter Label Name");
        EXPECT_EQ(inputs()[0].title, "Label");
        EXPECT_EQ(inputs()[0].defaultText, "");
        if (c.cut) {
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_EQ(messages()[0].text, "Equate labels must be =< 6 chars.");
            EXPECT_EQ(messages()[0].title, std::string("Using ") + c.stored);
            EXPECT_EQ(messages()[0].buttons, MsgButtons::OKCancel);
        } else {
            EXPECT_TRUE(messages().empty());
        }
        const SymbolTable which = code == code::LABEL ? kAddressLabels : kEquates;
        EXPECT_EQ(symbols.rowName(which, symbols.rows(which) - 1), c.stored);
        EXPECT_EQ(LineLabelName(line(lineCount() - 1)), c.stored);
    }
}

// Six characters pass without a message, and a seventh is dropped with one. Surrounding blanks are
// removed silently, so "  X  " is stored as X.
const NameCase kNames[] = {{"LOOP", "LOOP", false},
                           {"ABCDEF", "ABCDEF", false},
                           {"ABCDEFG", "ABCDEF", true},
                           {"LOOPLONG", "LOOPLO", true},
                           {"  X  ", "X", false}};
INSTANTIATE_TEST_SUITE_P(Names, LabelName, ::testing::ValuesIn(kNames));

TEST_F(PseudoEntryTest, AnEmptyNameIsAskedAgain) {
    // Blanks alone count as empty, so the question comes three times before X is taken.
    platform.answerInputs({"", "   ", "X"});
    click(code::LABEL);
    EXPECT_EQ(inputs().size(), 3u);
    EXPECT_EQ(symbols.rowName(kAddressLabels, 0), "X");
}

// A name a save could not keep as typed is refused and asked again; the input box marks
// what the files' encoding lacks (kMissingCharacter) for the name question alone.
TEST_F(PseudoEntryTest, ANameASaveCannotKeepIsRefusedAndAskedAgain) {
    const std::string blank = "Equate labels must not contain blanks.";
    const std::string unkept = "Equate labels must not contain characters a file cannot keep.";
    // A tab is refused as a blank, while a carriage return, a zero, $1f and $7f are refused as
    // characters a file cannot keep. Latin-1 letters, byte $a0 and a typed question mark are kept.
    const struct {
        // A std::string rather than a pointer, because the case with a zero character inside is
        // built with its length of 3 and would end at the zero as a C string.
        std::string typed;
        std::string refusal;  // empty: kept
        std::string stored;   // OK1 stands for the next answer, which is kept
    } cases[] = {
        {"a b", blank, "OK1"},
        {"ABCDEF G", blank, "OK1"},  // the blank lies past the six characters kept
        {"a\tb", blank, "OK1"},
        {std::string("AB") + kMissingCharacter, unkept, "OK1"},
        {std::string(1, kMissingCharacter), unkept, "OK1"},
        {"A\rB", unkept, "OK1"},
        {std::string("A\0B", 3), unkept, "OK1"},
        {"A\x1f", unkept, "OK1"},
        {"A\x7f", unkept, "OK1"},
        {"\xc4\xd6\xdc", "", "\xc4\xd6\xdc"},  // Latin-1 letters a file keeps
        {"A\xa0\xff", "", "A\xa0\xff"},
        {"A?", "", "A?"},
        {" A ", "", "A"},
    };
    for (MnemonicCode code : {code::LABEL, code::EQU}) {
        int next = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(NumberOf(code)) + ": " + c.typed);
            // The number rises with every case, so a name kept now cannot be mistaken for the row
            // or line left by the case before.
            const std::string again = "OK" + std::to_string(++next);
            const std::string stored = c.stored == "OK1" ? again : c.stored;
            platform.clearShown();
            platform.answerInputs({c.typed});
            if (!c.refusal.empty()) platform.answerInputs({again});
            if (code == code::EQU) platform.answerInputs({"1"});
            click(code);
            const std::size_t nameQuestions = c.refusal.empty() ? 1 : 2;
            // At least, not exactly: an equate adds the question for its value after the name
            // questions.
            ASSERT_GE(inputs().size(), nameQuestions);
            for (std::size_t i = 0; i < nameQuestions; ++i) {
                EXPECT_EQ(inputs()[i].text, "Enter Label Name");
                EXPECT_TRUE(inputs()[i].marksMissingCharacters);
            }
            if (c.refusal.empty()) {
                EXPECT_TRUE(messages().empty());
            } else {
                ASSERT_EQ(messages().size(), 1u);
                EXPECT_EQ(messages()[0].text, c.refusal);
                EXPECT_EQ(messages()[0].title, "Error");
                EXPECT_EQ(messages()[0].buttons, MsgButtons::OKCancel);
            }
            const SymbolTable which = code == code::LABEL ? kAddressLabels : kEquates;
            EXPECT_EQ(symbols.rowName(which, symbols.rows(which) - 1), stored);
            EXPECT_EQ(LineLabelName(line(lineCount() - 1)), stored);
        }
    }
    // Other questions keep "?" for what the encoding lacks.
    platform.clearShown();
    platform.answerInputs({"LAST", "1"});
    click(code::EQU);
    ASSERT_EQ(inputs().size(), 2u);
    EXPECT_FALSE(inputs()[1].marksMissingCharacters);
}

TEST_F(PseudoEntryTest, OnceTheApplicationClosesNoNameIsAskedOrAdded) {
    form.Form_Unload();
    click(code::LABEL);
    click(code::EQU);
    EXPECT_TRUE(platform.shown().empty());
    EXPECT_EQ(symbols.rows(kAddressLabels), 0);
    EXPECT_EQ(symbols.rows(kEquates), 0);
    EXPECT_EQ(lineCount(), 0);
}

// --- the line a label marks, for every place the writer puts it ---
struct PlaceCase {
    const char* name;
    EditMode editMode;
    int selected;  // of 5 lines, -1 none
    int labelLine;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class LabelPlace : public PseudoEntryTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(LabelPlace, MarksTheLineItIsWrittenOn) {
    const PlaceCase& c = GetParam();
    // The five lines are numbered 0 to 4 and go in before the edit mode is set, so that the mode
    // affects the label's line alone.
    addNops(5, c.selected);
    parts.lines.setEditMode(c.editMode);
    platform.answerInputs({"HERE"});
    click(code::LABEL);
    ASSERT_EQ(symbols.rows(kAddressLabels), 1);
    // The table has to hold the line where the label really ended up; the checks below look up
    // that same line in the list.
    EXPECT_EQ(symbols.labelLine(0), c.labelLine);
    EXPECT_EQ(LineCode(line(c.labelLine)), code::LABEL);
    EXPECT_EQ(LineSymbolIndex(line(c.labelLine)), 0);
    EXPECT_EQ(LineLabelName(line(c.labelLine)), "HERE");
}

const PlaceCase kPlaces[] = {
    {"append", EditMode::Append, 2, 5},
    {"insert", EditMode::Insert, 2, 2},
    {"insert_nothing_selected", EditMode::Insert, -1, 5},
    {"overwrite", EditMode::Overwrite, 2, 2},
    {"overwrite_last_line", EditMode::Overwrite, 4, 4},
};
INSTANTIATE_TEST_SUITE_P(Places, LabelPlace, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST_F(PseudoEntryTest, WithTheWriteSwitchOffALabelStillAddsItsRow) {
    // The switch governs the list alone: the name is still asked and stored in the table.
    parts.lines.setWriteSwitch(false);
    platform.answerInputs({"LOOP"});
    click(code::LABEL);
    EXPECT_EQ(symbols.rows(kAddressLabels), 1);
    EXPECT_EQ(lineCount(), 0);
}

TEST_F(PseudoEntryTest, AFullTableRefusesTheNameAndWritesNoLine) {
    for (int i = 0; i < kSymbolTableRows; ++i) {
        // Filled straight through the tables, without boxes or list lines, so lineCount can be
        // expected to stay 0 below.
        symbols.addAddressLabel("L" + std::to_string(i));
        symbols.addEquate(SymbolTables::EquateRowText("E" + std::to_string(i), i));
    }
    platform.clearShown();
    for (MnemonicCode code : {code::LABEL, code::EQU}) {
        SCOPED_TRACE(code);
        platform.answerInputs({"FULL", "5"});
        click(code);
        EXPECT_EQ(lineCount(), 0);
        // The boxes are not cleared between the two clicks, so the newest message is the one to
        // look at.
        EXPECT_EQ(messages().back().icon, MsgIcon::Exclamation);
    }
    EXPECT_EQ(symbols.rows(kAddressLabels), kSymbolTableRows);
    EXPECT_EQ(symbols.rows(kEquates), kSymbolTableRows);
}

// --- equate values ---
struct EquateCase {
    const char* typed;
    const char* rowText;
    const char* lineOperand;
    // True when the value was typed with $ or &h, in which case the line shows hex too.
    bool hex;
    std::int32_t value;  // the table's value entry
    bool tooLarge;
};

void PrintTo(const EquateCase& c, std::ostream* os) { *os << c.typed; }

class EquateValue : public PseudoEntryTest, public ::testing::WithParamInterface<EquateCase> {};

TEST_P(EquateValue, FillsTheRowAndTheLine) {
    const EquateCase& c = GetParam();
    platform.answerInputs({"COUNT", c.typed});
    click(code::EQU);
    ASSERT_EQ(inputs().size(), 2u);
    EXPECT_EQ(inputs()[1].text, " Enter label's value.\r\nFor hex put $ infront.");
    EXPECT_EQ(inputs()[1].title, "COUNT");
    EXPECT_EQ(inputs()[1].defaultText, "0");
    ASSERT_EQ(symbols.rows(kEquates), 1);
    EXPECT_EQ(parts.Labels[1].list(0), c.rowText);
    EXPECT_EQ(symbols.equateValue(0), c.value);
    EXPECT_EQ(symbols.equateHex(0), c.hex);
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(LineCode(line(0)), code::EQU);
    EXPECT_EQ(LineLabelName(line(0)), "COUNT");
    EXPECT_EQ(operandOf(line(0)), c.lineOperand);
    EXPECT_EQ(LineSymbolIndex(line(0)), 0);
    if (c.tooLarge) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, "Number too large.");
        EXPECT_EQ(messages()[0].title, "Error");
    } else {
        EXPECT_TRUE(messages().empty());
    }
}

// The row shows hex whatever was typed, with two digits up to 255 and four from 256, while the
// line keeps the notation: 300 gives 012c in the row and 300 in the line, &h12c gives 012c and
// $012c. 65536 does not fit in 16 bits, so the row and the value become 0 and a message is shown,
// though the line keeps the number as typed.
const EquateCase kEquates[] = {
    {"$1f", "COUNT   1f", "$1f", true, 31, false},
    {"10", "COUNT   0a", "10", false, 10, false},
    {"&h12c", "COUNT   012c", "$012c", true, 300, false},
    {"300", "COUNT   012c", "300", false, 300, false},
    {"255", "COUNT   ff", "255", false, 255, false},
    {"256", "COUNT   0100", "256", false, 256, false},
    {"65535", "COUNT   ffff", "65535", false, 65535, false},
    {"65536", "COUNT   0000", "65536", false, 0, true},
};
INSTANTIATE_TEST_SUITE_P(Values, EquateValue, ::testing::ValuesIn(kEquates));

// --- text lines ---
TEST_F(PseudoEntryTest, CommentStartAndStopWriteTextLines) {
    // The second, empty answer is for the second click and stands for a cancelled box, which still
    // writes a line holding the asterisk alone.
    platform.answerInputs({"count down", ""});
    click(code::COMMENT);
    ASSERT_EQ(inputs().size(), 1u);
    EXPECT_EQ(inputs()[0].text, "Enter a comment.* not needed");
    EXPECT_EQ(inputs()[0].title, "Comment");
    EXPECT_EQ(inputs()[0].defaultText, "");
    click(code::COMMENT);  // cancelled
    click(code::START);
    click(code::STOP);
    EXPECT_EQ(parts.InstructionList.items(),
              (std::vector<std::string>{"*count down", "*", "****START*****", "****STOP******"}));
    // The codes are read back from the text of the line, so the asterisks of START and STOP must
    // not make them comments.
    EXPECT_EQ(LineCode(line(2)), code::START);
    EXPECT_EQ(LineCode(line(3)), code::STOP);
}

TEST_F(PseudoEntryTest, TextLinesNeedTheWriteSwitch) {
    parts.lines.setWriteSwitch(false);
    for (MnemonicCode code : {code::COMMENT, code::START, code::STOP}) click(code);
    // With writing off a comment is not even asked for, unlike a label, whose name still goes into
    // its table.
    EXPECT_TRUE(platform.shown().empty());
    EXPECT_EQ(lineCount(), 0);
    EXPECT_FALSE(parts.lines.modified());
}

}  // namespace
}  // namespace hc11::test
