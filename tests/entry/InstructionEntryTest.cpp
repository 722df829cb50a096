// SPDX-License-Identifier: GPL-3.0-or-later
// Instructions entered from the palette: the operand comes from a scripted answer, the
// instruction takes effect at once, and the line records the operand in the form a run
// reads back. Flow instructions record their target and move nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "entry/EntryQuestions.h"
#include "numtext/NumberText.h"
#include "program/InstructionLine.h"
#include "program/ProgramLines.h"
#include "program/SymbolTables.h"
#include "tests/rig/WindowRig.h"

namespace hc11::test {
namespace {

// Checks what entering an instruction does to the program list, registers, memory and palette. A
// fixture puts a scripted question-answerer behind the entry object of a simulated window; a test
// fills the list with NOPs, sets the palette, queues an answer and enters a code. It then reads
// the new line back through the line parsers and the machine through its registers and RAM. Some
// tests also run the recorded line, to show that its text alone leads to the right place. Three
// tables drive the operand, target and stack cases. Machine state and palette settings must be in
// place before the entry, because the instruction executes during it.
constexpr Register A = kRegA, B = kRegB, D = kRegD, X = kRegX, Y = kRegY, SP = kRegSP;
constexpr AddressingMode IMM = kModeImmediate, DIR = kModeDirect, EXT = kModeExtended, IDX = kModeIndexedX;

// Answers operand questions from a script and notes what was asked.
class ScriptedOperandEntry : public EntryQuestions {
public:
    // Consumed from the front, one for each operand question. An entry that is refused before
    // asking leaves its answer here, where a later question would pick it up.
    std::deque<OperandAnswer> answers;
    std::vector<std::pair<AddressingMode, int>> questions;  // mode, width
    std::optional<std::int32_t> keptOrigin;      // what the origin prompt ends with
    // Values passed to the origin prompt, noted before keptOrigin replaces them, so a test can
    // tell the offered origin from the kept one.
    std::vector<std::int32_t> originsOffered;
    std::vector<MnemonicCode> pseudoEntries;

    OperandAnswer obtainOperand(AddressingMode mode, int width) override {
        questions.emplace_back(mode, width);
        // With the script used up, the answer is a default-constructed one; the question has
        // already been noted, so an unexpected question still shows up in the list.
        if (answers.empty()) return {};
        OperandAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::int32_t confirmOrigin(std::int32_t value) override {
        originsOffered.push_back(value);
        // Without a keptOrigin the offered value comes back unchanged, as if the prompt had
        // accepted it.
        return keptOrigin.value_or(value);
    }
    // Notes the code and adds no line, so what the entry object itself does can be checked apart
    // from the naming dialogue.
    void enterPseudoInstruction(MnemonicCode mnemonicCode) override { pseudoEntries.push_back(mnemonicCode); }
};

// Strips the space padding around an operand field: for "  $05 " first is 2 and the last non-space
// is 4, giving three characters. An empty or all-space field returns "" early, so the length below
// is worked out only when both ends exist.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class InstructionEntry : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture, so scripted answers and noted questions do not
    // carry over from one test to the next.
    void SetUp() override { rig.parts.entry.setQuestions(&entry); }

    // Appends NOPs to whatever the list already holds. Indices match the arguments only if it
    // starts empty, which is why tests that call this in a loop create a new file at the end of
    // each pass. NOP as filler lets a test tell the entered line from its neighbours.
    void program(int lines, int selected, EditMode mode = EditMode::Append) {
        for (int i = 0; i < lines; ++i) rig.addLine(code::NOP);
        rig.parts.InstructionList.setListIndex(selected);
        rig.parts.lines.setEditMode(mode);
    }
    void palette(Register reg, AddressingMode mode) {
        // Register and mode are separate option groups, and both stay as clicked until changed. An
        // entry made without calling this uses the current choice.
        rig.parts.palette.Option1.click(Palette::RegisterOption(reg));
        rig.parts.palette.Option2.click(NumberOf(mode));
    }
    // Queues at most one answer, then enters the code. Leaving out the answer suits instructions
    // without an operand; a symbol of -1 marks a plain number, while a name and a table row make
    // it a named operand.
    void enter(MnemonicCode code, std::optional<std::int32_t> answer = std::nullopt, std::string name = "",
               int symbol = -1) {
        if (answer) entry.answers.push_back(OperandAnswer{*answer, std::move(name), symbol, false});
        // Boxes shown earlier are dropped first, so a count of shown boxes afterwards covers this
        // entry alone.
        rig.platform.clearShown();
        rig.parts.entry.enter(code);
    }
    int lineCount() const { return rig.parts.InstructionList.listCount(); }
    const std::string& line(int index) const { return rig.parts.InstructionList.list(index); }
    // Runs a recorded line as the run controller reads it.
    void runLine(int index) {
        // The selection has to be set before executing: the call below is not given a line index,
        // so a relative branch can learn its own position only from the selected line.
        rig.parts.InstructionList.setListIndex(index);
        const LineFields& f = rig.parts.lines.fields(index);
        // A named operand is passed as its name and table row with the value 0, so the number must
        // come from the symbol table. A plain one passes its recorded value and an empty name.
        const bool named = f.symbol != -1;
        rig.execute(f.code, f.reg, f.mode, named ? 0 : f.operandValue, named ? f.operandText : "", f.symbol);
    }

    WindowRig rig;
    ScriptedOperandEntry entry;
};

// --- operands as lines record them: 2 digits for A and B, 4 for D, X, Y and SP and for
// every extended address; the instruction takes effect as it is entered ---
struct RecordCase {
    const char* name;
    MnemonicCode code;
    Register reg;   // the palette's register
    AddressingMode mode;  // the palette's mode
    std::optional<std::int32_t> answer;
    // Width in bits of the value asked for, which can differ from the digits recorded: INC on an
    // extended address asks for 8 yet records "$0010".
    int askedWidth;  // 0: no operand question
    const char* operandText;
    // Can differ from the palette's register. An INC on memory or an ABA records kRegNone whatever
    // register was chosen.
    Register lineReg;
    // Can differ from the palette's mode as well: INX entered with direct mode selected records
    // immediate, and ABA or PSHX records kModeNone.
    AddressingMode lineMode;
    Register effectReg;  // none: none checked
    // Ignored when effectReg is kRegNone. A value equal to the starting one checks that the
    // register was left alone, as for CPX.
    std::int32_t effectValue;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failures instead of the bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class InstructionEntryOperand : public InstructionEntry, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(InstructionEntryOperand, HasTheTabledDigitsAndFields) {
    const RecordCase& c = GetParam();
    // Two NOPs with the last selected, so the appended line must land at index 2.
    program(2, 1);
    // With X at $0100 an operand of $10,X addresses $0110, while direct and extended $10 address
    // $0010. The two cells hold different bytes, so a load through the wrong mode gives 0x42 in
    // place of 0x77 or the reverse.
    rig.setReg(X, 0x0100);
    rig.setRam(0x10, 0x77);
    rig.setRam(0x110, 0x42);
    rig.setReg(A, 0x20);
    rig.setReg(B, 0x30);
    palette(c.reg, c.mode);
    enter(c.code, c.answer);

    ASSERT_EQ(lineCount(), 3);
    EXPECT_EQ(rig.parts.InstructionList.listIndex(), 2);
    const std::string& recorded = line(2);
    EXPECT_EQ(LineCode(recorded), c.code);
    EXPECT_EQ(Trimmed(LineOperandText(recorded)), c.operandText);
    EXPECT_EQ(LineMode(recorded), c.lineMode);
    EXPECT_EQ(LineRegister(recorded), c.lineReg);
    EXPECT_EQ(LineSymbolIndex(recorded), -1);
    // Instructions without an operand must not raise a question at all; the others must ask once,
    // with the tabled width.
    if (c.askedWidth == 0) {
        EXPECT_TRUE(entry.questions.empty());
    } else {
        ASSERT_EQ(entry.questions.size(), 1u);
        EXPECT_EQ(entry.questions[0].second, c.askedWidth);
    }
    if (c.effectReg != kRegNone) {
        EXPECT_EQ(rig.machine().reg(c.effectReg), c.effectValue);
    }
}

// Expected effects follow from the state set in the test. LDS from $10 reads 0x77 and the zero
// byte after it, high byte first, giving 0x7700. ABA adds 0x20 and 0x30 to 0x50, and MUL makes
// 0x20 times 0x30 = 0x0600 in D. For 8-bit registers the digits depend on the mode, "$10" direct
// but "$0010" extended; for 16-bit registers four digits are kept even in direct mode.
const RecordCase kRecordCases[] = {
    {"LDAA_imm", code::LDA, A, IMM, 5, 8, "$05", A, IMM, A, 5},
    {"LDAB_dir", code::LDA, B, DIR, 0x10, 8, "$10", B, DIR, B, 0x77},
    {"LDAA_ext", code::LDA, A, EXT, 0x10, 8, "$0010", A, EXT, A, 0x77},
    {"LDAA_indexed", code::LDA, A, IDX, 0x10, 8, "$10,X", A, IDX, A, 0x42},
    {"LDD_imm", code::LD, D, IMM, 0x10, 16, "$0010", D, IMM, D, 0x10},
    {"LDX_imm", code::LD, X, IMM, 0x1234, 16, "$1234", X, IMM, X, 0x1234},
    {"LDY_indexed", code::LD, Y, IDX, 0x05, 16, "$0005,X", Y, IDX, kRegNone, 0},
    {"LDS_dir", code::LD, SP, DIR, 0x10, 16, "$0010", SP, DIR, SP, 0x7700},
    {"CPX_imm", code::CP, X, IMM, 0x8000, 16, "$8000", X, IMM, X, 0x0100},
    {"STAB_dir", code::STA, B, DIR, 0x20, 8, "$20", B, DIR, kRegNone, 0},
    {"STX_ext", code::ST, X, EXT, 0x100, 16, "$0100", X, EXT, kRegNone, 0},
    {"INC_memory_dir", code::INC, X, DIR, 0x10, 8, "$10", kRegNone, DIR, kRegNone, 0},
    {"INC_memory_ext", code::INC, A, EXT, 0x10, 8, "$0010", kRegNone, EXT, A, 0x20},
    {"INCA", code::INC, A, IMM, std::nullopt, 0, "", A, IMM, A, 0x21},
    {"INX_records_mode_0", code::IN, X, DIR, std::nullopt, 0, "", X, IMM, X, 0x0101},
    {"FCB_two_digits", code::FCB, D, IMM, 5, 8, "$05", D, IMM, kRegNone, 0},
    {"ORG_four_digits", code::ORG, A, DIR, 0x100, 16, "$0100", A, IMM, kRegNone, 0},
    {"ABA", code::ABA, B, IMM, std::nullopt, 0, "", kRegNone, kModeNone, A, 0x50},
    {"PSHX", code::PSHA, X, IMM, std::nullopt, 0, "", X, kModeNone, kRegNone, 0},
    {"OUTB", code::OUTA, B, IMM, std::nullopt, 0, "", B, kModeNone, kRegNone, 0},
    {"MUL", code::MUL, A, IMM, std::nullopt, 0, "", kRegNone, kModeNone, D, 0x0600},
};
// The case name becomes part of the test name, so it must be unique within the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, InstructionEntryOperand, ::testing::ValuesIn(kRecordCases),
                         [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

// A 16-bit store takes two cells with the high byte at the lower address, so X = 0x1234 leaves
// 0x12 at $0100 and 0x34 at $0101.
TEST_F(InstructionEntry, StoresWriteTheirOperandAtOnce) {
    program(1, 0);
    rig.setReg(X, 0x1234);
    palette(X, EXT);
    enter(code::ST, 0x100);
    EXPECT_EQ(rig.machine().ram(0x100), 0x12);
    EXPECT_EQ(rig.machine().ram(0x101), 0x34);
    EXPECT_TRUE(rig.machine().isSet(kFlagN));
}

TEST_F(InstructionEntry, ANamedOperandRecordsTheName) {
    program(1, 0);
    // The row returned here ties the table entry to the line: the answer carries it, and the line
    // must give back the same index. Dereferencing relies on the equate having been accepted.
    const int row = *rig.parts.symbols.addEquate(SymbolTables::EquateRowText("TEN", 10));
    rig.parts.symbols.setEquateValue(row, 10);
    palette(A, IMM);
    enter(code::LDA, 10, "TEN", row);
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(Trimmed(LineOperandText(line(1))), "TEN");
    EXPECT_EQ(LineSymbolIndex(line(1)), row);
    EXPECT_EQ(rig.machine().reg(A), 10);
}

// --- entries that leave no line ---
TEST_F(InstructionEntry, RefusedImmediateStoreRecordsNoLine) {
    // A takes the 8-bit store code and X the 16-bit one, so the refusal is checked for both
    // widths.
    for (const Register reg : {A, X}) {
        SCOPED_TRACE(NumberOf(reg));
        program(1, 0);
        rig.setReg(reg, 0x42);
        palette(reg, IMM);
        // The flags are compared through their displayed text, taken before the entry, so that a
        // store refused after updating the flags would be noticed.
        const std::string ccr = rig.parts.Text1[IndexOf(kRegCCR)].text();
        enter(reg == A ? code::STA : code::ST, 0x10);
        ASSERT_EQ(rig.platform.shown().size(), 1u);
        EXPECT_EQ(rig.platform.shown()[0].text, "Can't use Immediate mode for store.");
        EXPECT_EQ(rig.platform.shown()[0].title, "Gotcha");
        EXPECT_EQ(rig.platform.shown()[0].buttons, MsgButtons::OKCancel);
        EXPECT_TRUE(entry.questions.empty());
        EXPECT_EQ(lineCount(), 1);
        EXPECT_EQ(rig.parts.Text1[IndexOf(kRegCCR)].text(), ccr);
        EXPECT_EQ(rig.machine().ram(0x10), 0);
        // Empties the program for the next register. The queued 0x10 is still unread because the
        // refusal comes before the operand question, hence the clearing that follows.
        rig.parts.fileMenu.mnuFileNew_Click();
        entry.answers.clear();
    }
}

TEST_F(InstructionEntry, DivideByZeroRecordsNoLineButADivisionDoes) {
    program(1, 0);
    rig.setReg(D, 7);
    rig.setReg(X, 0);
    // The divisor is checked during the entry itself: with X = 0 the box appears, D keeps its 7
    // and the list stays at one line.
    enter(code::IDIV);
    ASSERT_EQ(rig.platform.shown().size(), 1u);
    EXPECT_EQ(rig.platform.shown()[0].text, "IDIV: IX=0  Skipping instruction.");
    EXPECT_EQ(rig.platform.shown()[0].icon, MsgIcon::Stop);
    EXPECT_EQ(lineCount(), 1);
    EXPECT_EQ(rig.machine().reg(D), 7);

    rig.setReg(X, 2);
    // 7 divided by 2 leaves the quotient 3 in X and the remainder 1 in D. The line count of 2
    // shows that the earlier refused entry left nothing behind.
    enter(code::IDIV);
    EXPECT_TRUE(rig.platform.shown().empty());
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(LineCode(line(1)), code::IDIV);
    EXPECT_EQ(rig.machine().reg(X), 3);
    EXPECT_EQ(rig.machine().reg(D), 1);
}

// Unlike the refused IDIV, a box here does not stop the line from being recorded; D stays as it
// was.
TEST_F(InstructionEntry, FdivSaysSoAndRecordsItsLine) {
    program(1, 0);
    rig.setReg(D, 0x1234);
    enter(code::FDIV);
    ASSERT_EQ(rig.platform.shown().size(), 1u);
    EXPECT_EQ(rig.platform.shown()[0].title, "FDIV");
    EXPECT_EQ(rig.machine().reg(D), 0x1234);
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(LineCode(line(1)), code::FDIV);
}

// --- the codes without an execution, entered and run ---
TEST_F(InstructionEntry, NotImplementedCodesChangeNothing) {
    for (const MnemonicCode c : {code::BSET, code::BCLR, code::BRSET, code::BRCLR, code::ALSD, code::LSLD,
                                 MnemonicNumbered(28), MnemonicNumbered(29)}) {
        SCOPED_TRACE(c);
        program(2, 1);
        rig.setReg(A, 0x81);
        rig.setReg(SP, 0x1EF);
        rig.setFlags("NzVc");
        const std::string ccr = rig.parts.Text1[IndexOf(kRegCCR)].text();
        palette(A, DIR);
        // The same code goes through both routes, entry and execution, and must show the same box
        // and leave list, registers, flags and the stack cell untouched. State is not reset
        // between the two passes, so a change made by the first would also fail the second.
        for (bool entering : {true, false}) {
            SCOPED_TRACE(entering ? "entered" : "run");
            // Queued so that a wrongly asked question would get a usable operand; an empty
            // question list proves it was not needed. Neither pass consumes it, so two answers
            // have piled up by the time they are cleared.
            entry.answers.push_back(OperandAnswer{0x10, "", -1, false});
            rig.platform.clearShown();
            if (entering) {
                rig.parts.entry.enter(c);
            } else {
                rig.execute(c, A, DIR, 0x10);
            }
            ASSERT_EQ(rig.platform.shown().size(), 1u);
            const ShownBox& box = rig.platform.shown()[0];
            EXPECT_EQ(box.text, "This command is not yet implemented");
            EXPECT_EQ(box.title, "");
            EXPECT_EQ(box.icon, MsgIcon::None);
            EXPECT_EQ(box.buttons, MsgButtons::OK);
            EXPECT_TRUE(entry.questions.empty());
            EXPECT_EQ(lineCount(), 2);
            EXPECT_EQ(rig.parts.InstructionList.listIndex(), 1);
            EXPECT_EQ(rig.machine().reg(A), 0x81);
            EXPECT_EQ(rig.machine().reg(SP), 0x1EF);
            EXPECT_EQ(rig.parts.Text1[IndexOf(kRegCCR)].text(), ccr);
            EXPECT_EQ(rig.machine().ram(0x10), 0);
            EXPECT_EQ(rig.machine().ram(0x1EF), 0);
        }
        rig.parts.fileMenu.mnuFileNew_Click();
        entry.answers.clear();
    }
}

// --- pseudo-instructions that only name things go to the entry, not to the machine ---
TEST_F(InstructionEntry, NamingPseudoInstructionsAreHandedToTheEntry) {
    for (const MnemonicCode c : {code::EQU, code::LABEL, code::COMMENT, code::START, code::STOP}) {
        SCOPED_TRACE(c);
        // The fixture is shared by the whole loop, so the list is emptied to let the comparison
        // expect exactly the current code.
        entry.pseudoEntries.clear();
        rig.setReg(A, 0x11);
        enter(c);
        EXPECT_EQ(entry.pseudoEntries, std::vector<MnemonicCode>{c});
        EXPECT_TRUE(entry.questions.empty());
        EXPECT_EQ(rig.machine().reg(A), 0x11);
    }
}

TEST_F(InstructionEntry, OrgKeepsTheValueTheOriginPromptEndsWith) {
    program(1, 0);
    // The prompt is offered $0300 but ends with $01E0. The data pointer and the recorded text must
    // both follow the kept value.
    entry.keptOrigin = 0x1E0;
    enter(code::ORG, 0x300);
    EXPECT_EQ(entry.originsOffered, std::vector<std::int32_t>{0x300});
    EXPECT_EQ(rig.machine().dataPointer(), 0x1E0);
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(Trimmed(LineOperandText(line(1))), "$01e0");
    // FCB writes at the data pointer, so finding its byte at $01E0 shows that the replaced origin
    // is really in use.
    enter(code::FCB, 0x99);
    EXPECT_EQ(rig.machine().ram(0x1E0), 0x99);
}

// --- the shift direction is read when the line runs, not recorded ---
TEST_F(InstructionEntry, AslRecordedThenRunShiftingRightIsAsr) {
    program(1, 0);
    rig.setReg(A, 0x81);
    palette(A, IMM);
    // Shifting 0x81 left gives 0x102, of which the register keeps 0x02.
    enter(code::ASL);
    EXPECT_EQ(rig.machine().reg(A), 0x02);
    ASSERT_EQ(lineCount(), 2);

    // Only the palette's direction changes between the entry and the run; the line stays the same.
    // Shifting 0x81 right while keeping the sign bit gives 0xC0, and the bit shifted out sets C.
    rig.parts.palette.Option3.click(1);
    rig.setReg(A, 0x81);
    runLine(1);
    EXPECT_EQ(rig.machine().reg(A), 0xC0);
    EXPECT_TRUE(rig.machine().isSet(kFlagC));
    EXPECT_TRUE(rig.machine().isSet(kFlagN));
}

TEST_F(InstructionEntry, AccumulatorResultBecomesThePalettesRegister) {
    program(1, 0);
    rig.setReg(A, 1);
    rig.setReg(B, 2);
    // Starts from the register that does not receive the result, so that a palette left unchanged
    // would fail: option 0 is A, where ABA puts its sum, and option 1 is B, where TAB puts its
    // copy.
    palette(B, IMM);
    enter(code::ABA);
    EXPECT_EQ(rig.parts.palette.Option1.selected(), 0);
    EXPECT_EQ(rig.machine().reg(A), 3);
    palette(A, IMM);
    enter(code::TAB);
    EXPECT_EQ(rig.parts.palette.Option1.selected(), 1);
    EXPECT_EQ(rig.machine().reg(B), 3);
}

// --- flow targets: the picked line becomes the offset or line the new line records, for
// where the edit mode puts it; running the new line then selects the picked line ---
struct TargetCase {
    const char* name;
    EditMode editMode;
    int lines;
    int selected;
    MnemonicCode code;
    int picked;  // a line of the program before the entry
    const char* operandText;
    // Index in the list after the entry: one past the old last line when appending, otherwise the
    // index that was selected.
    int at;             // where the new line stands
    int selectedAfter;  // the selection the edit mode leaves
    int runsTo;         // the line selected when the new line runs (in the new list)
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class InstructionEntryTarget : public InstructionEntry, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(InstructionEntryTarget, RunsToThePickedLine) {
    const TargetCase& c = GetParam();
    program(c.lines, c.selected, c.editMode);
    rig.setReg(SP, 0x1EF);
    // Z set makes BEQ branch and BNE fall through, so one starting state covers both outcomes.
    rig.setFlags("Z");
    enter(c.code, c.picked);

    EXPECT_TRUE(rig.platform.shown().empty());
    // Overwriting replaces a line, so the count stays; the other two modes add one.
    ASSERT_EQ(lineCount(), c.editMode == EditMode::Overwrite ? c.lines : c.lines + 1);
    EXPECT_EQ(rig.parts.InstructionList.listIndex(), c.selectedAfter);
    const std::string& recorded = line(c.at);
    EXPECT_EQ(LineCode(recorded), c.code);
    EXPECT_EQ(LineMode(recorded), kModeTarget);
    EXPECT_EQ(Trimmed(LineOperandText(recorded)), c.operandText);
    EXPECT_EQ(LineSymbolIndex(recorded), -1);
    // The rest being still NOP shows that the new line neither replaced a wrong line nor was
    // recorded twice.
    for (int i = 0; i < lineCount(); ++i) {
        if (i != c.at) {
            EXPECT_EQ(LineCode(line(i)), code::NOP) << "line " << i;
        }
    }

    runLine(c.at);
    EXPECT_EQ(rig.parts.InstructionList.listIndex(), c.runsTo);
}

const TargetCase kTargetCases[] = {
    // Append: the new line follows the selected last line.
    {"BRA_append_above", EditMode::Append, 5, 4, code::BRA, 1, "$fb", 5, 5, 1},
    {"BRA_append_last_line", EditMode::Append, 5, 4, code::BRA, 4, "$fe", 5, 5, 4},
    {"BEQ_append_first_line", EditMode::Append, 5, 4, code::BEQ, 0, "$fa", 5, 5, 0},
    // A picked line is a line index, also from line 128 on.
    {"BRA_append_line_130", EditMode::Append, 140, 139, code::BRA, 130, "$f5", 140, 140, 130},
    {"JMP_append_line_130", EditMode::Append, 140, 139, code::JMP, 130, "$0082", 140, 140, 130},
    // Insert: lines at or after the selected one move down by one.
    {"BRA_insert_above", EditMode::Insert, 6, 3, code::BRA, 1, "$fd", 3, 4, 1},
    {"BRA_insert_selected_line", EditMode::Insert, 6, 3, code::BRA, 3, "$00", 3, 4, 4},
    {"BNE_insert_below_Z_set_falls_through", EditMode::Insert, 6, 3, code::BNE, 5, "$02", 3, 4, 4},
    {"BEQ_insert_below", EditMode::Insert, 6, 3, code::BEQ, 5, "$02", 3, 4, 6},
    {"BSR_insert_above", EditMode::Insert, 6, 3, code::BSR, 0, "$fc", 3, 4, 0},
    // Overwrite: the new line replaces the selected one.
    {"BRA_overwrite_above", EditMode::Overwrite, 6, 3, code::BRA, 0, "$fc", 3, 4, 0},
    {"BEQ_overwrite_below", EditMode::Overwrite, 6, 3, code::BEQ, 5, "$01", 3, 4, 5},
    // Jumps record the line itself.
    {"JMP_append", EditMode::Append, 5, 4, code::JMP, 2, "$0002", 5, 5, 2},
    {"JMP_insert_after", EditMode::Insert, 6, 2, code::JMP, 4, "$0005", 2, 3, 5},
    {"JMP_insert_before", EditMode::Insert, 6, 2, code::JMP, 1, "$0001", 2, 3, 1},
    {"JSR_append", EditMode::Append, 5, 4, code::JSR, 3, "$0003", 5, 5, 3},
    {"JSR_overwrite", EditMode::Overwrite, 6, 1, code::JSR, 4, "$0004", 1, 2, 4},
};
INSTANTIATE_TEST_SUITE_P(Entries, InstructionEntryTarget, ::testing::ValuesIn(kTargetCases),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

TEST_F(InstructionEntry, APickedLabelIsRecordedByName) {
    program(5, 4);
    const int row = *rig.parts.symbols.addAddressLabel("LOOP");
    rig.parts.symbols.setLabelLine(row, 1);
    enter(code::BRA, 1, "LOOP", row);
    ASSERT_EQ(lineCount(), 6);
    EXPECT_EQ(Trimmed(LineOperandText(line(5))), "LOOP");
    EXPECT_EQ(LineSymbolIndex(line(5)), row);
    runLine(5);
    EXPECT_EQ(rig.parts.InstructionList.listIndex(), 1);
}

// --- the stack instructions act at entry too, without moving ---
struct StackEntryCase {
    const char* name;
    EditMode editMode;
    int selected;  // of 5 lines
    MnemonicCode code;
    Register reg;
    // Stack pointer before the entry. It points at the next free cell: a push writes there and
    // then moves down, a pull moves up first.
    std::int32_t sp;
    std::int32_t spAfter;
    // Pairs of address and expected byte; an empty list leaves memory unchecked.
    std::vector<std::pair<int, int>> ramAfter;
    int selectedAfter;
};

void PrintTo(const StackEntryCase& c, std::ostream* os) { *os << c.name; }

class InstructionEntryStack : public InstructionEntry, public ::testing::WithParamInterface<StackEntryCase> {};

TEST_P(InstructionEntryStack, PushesAndPullsWithoutMoving) {
    const StackEntryCase& c = GetParam();
    program(5, c.selected, c.editMode);
    rig.setReg(X, 0xBEEF);
    rig.setReg(A, 0x5A);
    rig.setReg(SP, c.sp);
    // Known bytes for the pulling cases. Read as a return line they make 0x0102, far outside the
    // short list, while RTS at entry must still leave the selection where the edit mode puts it.
    rig.setRam(0x1EE, 0x01);
    rig.setRam(0x1EF, 0x02);
    palette(c.reg, IMM);
    enter(c.code, 1);  // the picked line of JSR and BSR

    EXPECT_TRUE(rig.platform.shown().empty());
    EXPECT_EQ(rig.machine().reg(SP), c.spAfter);
    // The register box must show the same pointer as the machine, in 16-bit hex form.
    EXPECT_EQ(rig.parts.Text2[IndexOf(SP)].text(), Num2HexStr(c.spAfter, 16));
    for (auto [address, value] : c.ramAfter) EXPECT_EQ(rig.machine().ram(address), value) << address;
    EXPECT_EQ(rig.parts.InstructionList.listIndex(), c.selectedAfter);
}

const StackEntryCase kStackEntries[] = {
    // The return line is the line after the selected one, or the selected last line.
    {"JSR_append_on_last_line", EditMode::Append, 4, code::JSR, A, 0x1EF, 0x1ED, {{0x1EE, 0}, {0x1EF, 4}}, 5},
    {"JSR_insert", EditMode::Insert, 2, code::JSR, A, 0x1EF, 0x1ED, {{0x1EE, 0}, {0x1EF, 3}}, 3},
    {"BSR_overwrite", EditMode::Overwrite, 2, code::BSR, A, 0x1EF, 0x1ED, {{0x1EE, 0}, {0x1EF, 3}}, 3},
    {"RTS", EditMode::Append, 4, code::RTS, A, 0x1ED, 0x1EF, {}, 5},
    {"PSHX", EditMode::Append, 4, code::PSHA, X, 0x1EF, 0x1ED, {{0x1EE, 0xBE}, {0x1EF, 0xEF}}, 5},
    {"PULA", EditMode::Insert, 1, code::PULA, A, 0x1EE, 0x1EF, {}, 2},
};
INSTANTIATE_TEST_SUITE_P(Entries, InstructionEntryStack, ::testing::ValuesIn(kStackEntries),
                         [](const ::testing::TestParamInfo<StackEntryCase>& info) { return info.param.name; });

TEST_F(InstructionEntry, PulledValueArrivesAtEntry) {
    program(1, 0);
    // The pull starts one cell above SP: the byte at $01EE becomes the high half and the one at
    // $01EF the low half of Y. The code is PULA whatever the register, so the line's register
    // field is what tells a pull of Y from one of A.
    rig.setReg(SP, 0x1ED);
    rig.setRam(0x1EE, 0x12);
    rig.setRam(0x1EF, 0x34);
    palette(Y, IMM);
    enter(code::PULA);
    EXPECT_EQ(rig.machine().reg(Y), 0x1234);
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(LineRegister(line(1)), Y);
}

}  // namespace
}  // namespace hc11::test
