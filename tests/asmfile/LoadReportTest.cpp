// SPDX-License-Identifier: GPL-3.0-or-later
// The load report's analysis without a window: what a source line's reading does that its
// author may not expect, what the produced lines name that the purged tables lack, and the
// reporter that ties both to the lines read and produced.

#include <gtest/gtest.h>

#include <array>

#include "asmfile/LoadReporter.h"
#include "asmfile/ProducedLineNotes.h"
#include "asmfile/SourceLineNotes.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/asmfile/AsmFileRig.h"

namespace hc11::test {
namespace {

using Notes = std::vector<std::string>;

// Holds the load report to its exact wording and to the lines it points at. Three stages are
// tested in turn: notes made from the source text alone, notes made from the produced lines once
// the symbol tables are settled, and the reporter that joins both. The reporter depends on call
// order: lineRead comes before a source line changes the instruction box, lineDone after it, and
// checkAfterPurges once the reading is over. Its entries follow source line order, whatever order
// the findings were made in.
std::string spaced(int blanks, const std::string& rest) { return std::string(static_cast<std::size_t>(blanks), ' ') + rest; }

TEST(SourceLineNotes, EachRuleOnOneLine) {
    // An empty list means that the line must give no note at all. The column cases are built to
    // land on the limit: 8 blanks, the 9 characters of "LDAA  $10", 12 blanks and a star make 30,
    // so only a further x is lost. In the $123456 case 8 + 4 + 15 = 27 characters come first,
    // which leaves room for "$12" and loses "3456". Lost blanks and tabs are not reported.
    const struct {
        std::string line;
        Notes notes;
    } cases[] = {
        // Lines read as their author meant.
        {"", {}},
        {"        LDAA  #$10", {}},
        {"LOOP    LDAB  0,X", {}},
        {"COUNT   EQU   $20", {}},
        {"; a semicolon comment", {}},
        {"LOOP    ; the label alone", {}},
        {"LOOP", {}},
        {"*" + std::string(29, 'c'), {}},
        // Skipped words: a directive, an instruction the set lacks, a word that is nothing.
        {"COUNT   RMB   1",
         {"RMB is a directive the reader does not know: the line is skipped, and COUNT becomes an address label"}},
        {"        fdb   $1234", {"fdb is a directive the reader does not know: the line is skipped"}},
        {"        INCLUDE \"x\"", {"INCLUDE is a directive the reader does not know: the line is skipped"}},
        {"        ADDD  #1", {"ADDD is not in the simulator's instruction set: the line is skipped"}},
        {"        RORA", {"RORA is not in the simulator's instruction set: the line is skipped"}},
        {"        CLRX", {"CLRX is not a mnemonic: the line is skipped"}},
        {"LOOP:   LDAA  #1",
         {"\":   LDAA  #1\" after the label LOOP is not read: a name holds only letters, digits and \"_\""}},
        {".org $100", {"the line is skipped: \".org $100\" does not begin with a name"}},
        // Column 30: the last character that counts, and the first that does not.
        {spaced(8, "LDAA  $10") + spaced(12, "*"), {}},
        {spaced(8, "LDAA  $10") + spaced(12, "*") + "x",
         {"cut at 30 characters: \"x\" is lost, a comment only"}},
        {spaced(8, "LDAA  $10") + spaced(20, "\t "), {}},
        {spaced(8, "LDAA") + spaced(15, "$123456"),
         {"cut at 30 characters: \"3456\" is lost, so the line reads \"        LDAA               $12\""}},
        {"*" + std::string(29, 'c') + "lost words", {"comment cut at 30 characters: \"lost words\" is lost"}},
        // Names: six characters are kept, the seventh is cut.
        {"ABCDEF  EQU   1", {}},
        {"ABCDEFG EQU   1", {"name ABCDEFG cut to 6 characters: ABCDEF"}},
        {"        BNE   LOOPAGAIN", {"name LOOPAGAIN cut to 6 characters: LOOPAG"}},
        // Index suffixes count in upper case only.
        {"        LDAA  0,x", {"\",x\" in lower case is no index suffix: \"0,x\" read as a direct operand"}},
        {"        STAB  $10,y", {"\",y\" in lower case is no index suffix: \"$10,y\" read as a direct operand"}},
        {"        LDAA  #1,x", {}},
        // ORG: the last data cell, and the first cell past it.
        {"        ORG   $1EF", {}},
        {"        ORG   $1F0", {"ORG $1F0 lies outside the RAM's cells for data, $000-$1EF"}},
        {"        ORG   $C000", {"ORG $C000 lies outside the RAM's cells for data, $000-$1EF"}},
        {"        ORG   -1", {"ORG -1 lies outside the RAM's cells for data, $000-$1EF"}},
        // Addresses: a byte at $1FF is the last, a word there reaches past the RAM.
        {"        LDAA  $1FF", {}},
        {"        LDAA  $200", {"address $200 lies beyond $1FF, the end of the RAM"}},
        {"        STX   $1FE", {}},
        {"        STX   $1FF", {"a word at $1FF reaches beyond $1FF, the end of the RAM"}},
        {"        INC   $1000", {"address $1000 lies beyond $1FF, the end of the RAM"}},
        {"        LDAA  #$300", {}},
        {"        LDAA  $FF,X", {}},
        {"BIG     EQU   $1000", {}},
        // An EQU reads its value as a number, so a name there gives 0.
        {"BADEQU  EQU   NOTNUM",
         {"the value NOTNUM is a name, not a number: an EQU does not look names up, so BADEQU is 0"}},
        {"BADEQU  EQU   #LIMIT",
         {"the value LIMIT is a name, not a number: an EQU does not look names up, so BADEQU is 0"}},
        {"        EQU   X_1", {"the value X_1 is a name, not a number: an EQU does not look names up, so the equate is 0"}},
        {"SEVEN   EQU   7abc", {}},
        {"ZERO    EQU   0", {}},
        {"HEX     EQU   $zz", {}},
        {"        FCB   $300", {}},
        {"        JMP   $300", {}},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, since it remembers the names of earlier lines: ABCDEF and
        // ABCDEFG from two cases would otherwise be reported as clashing.
        SourceLineNotes notes;
        EXPECT_EQ(notes.note(1, c.line).found, c.notes) << '"' << c.line << '"';
    }
}

// One object sees all five lines here, because a clash can be found only by remembering earlier
// names. Full names are compared as well as cut ones: COUNTER2 clashes with COUNTER1 since both
// become COUNTE.
TEST(SourceLineNotes, NamesThatBecomeOneAreNamedWithTheirFirstLine) {
    SourceLineNotes notes;
    EXPECT_EQ(notes.note(1, "COUNTER1 EQU  1").found, Notes{"name COUNTER1 cut to 6 characters: COUNTE"});
    EXPECT_EQ(notes.note(2, "COUNTER2 EQU  2").found,
              Notes{"name COUNTER2 cut to 6 characters: COUNTE, the same name as COUNTER1 on line 1"});
    // Using COUNTER1 again is no clash, as its full name matches the one remembered, so only the
    // cut is reported.
    EXPECT_EQ(notes.note(3, "        LDAA  COUNTER1").found, Notes{"name COUNTER1 cut to 6 characters: COUNTE"});
    // A name that needs no cut can still clash: COUNTE is exactly what COUNTER1 was shortened to.
    EXPECT_EQ(notes.note(4, "COUNTE  EQU   3").found,
              Notes{"name COUNTE is the same name as COUNTER1 on line 1 cut to 6 characters"});
    // Names differ in case.
    EXPECT_TRUE(notes.note(5, "counte  EQU   4").found.empty());
}

// Only a line that uses a name in its operand counts. Defining one with EQU does not, nor does a
// name on a skipped directive or inside a comment. The reporter's later check against the tables
// concerns lines of the first kind.
TEST(SourceLineNotes, TellsWhichLinesNameASymbol) {
    const struct {
        const char* line;
        bool names;
    } cases[] = {
        {"        LDAA  COUNT", true}, {"        BNE   LOOP", true},  {"        LDAA  #LIMIT", true},
        {"        LDAA  OFF,X", true}, {"        LDAA  $10", false},  {"        CLRA", false},
        {"COUNT   EQU   5", false},    {"        RMB   COUNT", false}, {"*        LDAA  COUNT", false},
    };
    for (const auto& c : cases) {
        SourceLineNotes notes;
        EXPECT_EQ(notes.note(1, c.line).namesSymbol, c.names) << c.line;
    }
}

// ---------------------------------------------------------------------------
// After the purges, the tables decide.

TEST(ProducedLineNotes, NamesTheTablesDoNotGive) {
    ProgramRig rig;
    // The row numbers are asserted because the cases below pass them as the symbol number of a
    // line. If a row moved, those cases would test another name.
    ASSERT_EQ(rig.symbols.addAddressLabel("LOOP"), 0);
    ASSERT_EQ(rig.symbols.addAddressLabel("TOTAL"), 1);
    ASSERT_EQ(rig.symbols.addEquate(SymbolTables::EquateRowText("LOW", 0xFF)), 0);
    ASSERT_EQ(rig.symbols.addEquate(SymbolTables::EquateRowText("MID", 0x100)), 1);
    ASSERT_EQ(rig.symbols.addEquate(SymbolTables::EquateRowText("TOP", 0x1FF)), 2);
    ASSERT_EQ(rig.symbols.addEquate(SymbolTables::EquateRowText("PORT", 0x200)), 3);
    // The row text and the value are stored separately, so the value has to be set too. The four
    // values sit on both sides of two limits: $ff for direct addresses and $1FF for the end of the
    // RAM.
    for (int row = 0; row < 4; ++row) rig.symbols.setEquateValue(row, std::array{0xFF, 0x100, 0x1FF, 0x200}[row]);

    // Leaves the label column empty, so that the operand is the only place where a case can name a
    // symbol.
    const auto line = [](MnemonicCode code, Register reg, AddressingMode mode, const char* operand, int symbol) {
        return FormatInstructionLine(code, reg, mode, "", operand, symbol);
    };
    const std::string takesZero = ": the line takes 0 for it";
    // A name resolves only if the line's symbol number is a row that holds this very name: LOW
    // with number 1 fails because row 1 is MID. Before the lookup an index suffix is taken off, so
    // "NONE,X" is looked up as NONE, and the name is cut to six characters, so "TOTAL+1" becomes
    // "TOTAL+". The size limits matter for direct operands only: PORT at $0200 is reported there,
    // but passes as an immediate or indexed operand.
    const struct {
        std::string line;
        Notes notes;
    } cases[] = {
        {line(code::BNE, kRegNone, kModeTarget, "LOOP", 0), {}},
        {line(code::BNE, kRegNone, kModeTarget, "LOOP", -9999),
         {"LOOP is in no row of the address label table after the purges" + takesZero}},
        {line(code::BNE, kRegNone, kModeTarget, "LOW", -9999), {"LOW is an equate, not an address label" + takesZero}},
        {line(code::LDA, kRegA, kModeDirect, "LOW", 0), {}},
        {line(code::LDA, kRegA, kModeDirect, "LOW", 1),  // a row, but another name's
         {"LOW is in no row of the equates table after the purges" + takesZero}},
        {line(code::ST, kRegD, kModeDirect, "TOTAL", -8888), {"TOTAL is an address label, not an equate" + takesZero}},
        {line(code::LDA, kRegA, kModeDirect, "TOTAL+1", -8888),
         {"TOTAL+1 (read as TOTAL+) is in no row of the equates table after the purges" + takesZero}},
        {line(code::LDA, kRegA, kModeIndexedX, "NONE,X", -8888),
         {"NONE is in no row of the equates table after the purges" + takesZero}},
        // An equate read as a direct address: $ff is the last that works.
        {line(code::LDA, kRegA, kModeDirect, "MID", 1),
         {"MID is $0100, above $ff, but a name is read as a direct address" + takesZero}},
        {line(code::STA, kRegA, kModeDirect, "TOP", 2),
         {"TOP is $01ff, above $ff, but a name is read as a direct address" + takesZero}},
        {line(code::STA, kRegA, kModeDirect, "PORT", 3), {"PORT is $0200, an address beyond $1FF, the end of the RAM"}},
        {line(code::LDA, kRegA, kModeImmediate, "PORT", 3), {}},
        {line(code::LDA, kRegA, kModeIndexedX, "PORT,X", 3), {}},
        // Lines without a name.
        {line(code::LDA, kRegA, kModeDirect, "$10", -1), {}},
        {line(code::LABEL, kRegNone, kModeNone, "", 0), {}},
        {line(code::EQU, kRegNone, kModeNone, "5", 7), {}},
        {"*a comment", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(NoteNamesAfterPurges(c.line, rig.symbols), c.notes) << c.line;
}

// ---------------------------------------------------------------------------
// The reporter: each finding with the instruction line its source line produced.

TEST(LoadReporter, PointsAtTheLineEachSourceLineProducedLast) {
    ProgramRig rig;
    LoadReporter reporter(rig.instructionBox);
    // Plays the part of the loader for one source line: the writes must fall between lineRead and
    // lineDone, as that is how the reporter knows which box lines belong to the source line.
    const auto read = [&](const std::string& text, std::vector<std::string> writes) {
        reporter.lineRead(text);
        for (const std::string& w : writes) rig.instructionBox.addItem(w);
        reporter.lineDone();
    };
    read("        LDAA  0,x", {"a"});
    read("LOOP    RMB   1", {"label"});
    read("; nothing", {});
    read("WORD    LDAA  0,y", {"label", "instruction"});
    // This line comes after the last lineDone, so it belongs to no source line and must not shift
    // the results below.
    rig.instructionBox.addItem("written after the reading");
    EXPECT_EQ(reporter.linesRead(), 4);
    EXPECT_EQ(reporter.producedBy(1), 0);
    EXPECT_EQ(reporter.producedBy(3), -1);
    EXPECT_EQ(reporter.producedBy(4), 3);
    EXPECT_EQ(reporter.producedBy(5), -1);

    // Lines inserted above move the pointers down; a deleted line points nowhere.
    rig.instructionBox.addItem("inserted", 0);
    rig.instructionBox.removeItem(1);
    EXPECT_EQ(reporter.producedBy(1), -1);
    EXPECT_EQ(reporter.producedBy(2), 1);
    EXPECT_EQ(reporter.producedBy(4), 3);
    const LoadReport report = reporter.report();
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0], (LoadReportEntry{1, -1, "        LDAA  0,x",
                                          "\",x\" in lower case is no index suffix: \"0,x\" read as a direct operand"}));
    EXPECT_EQ(report[1].sourceLine, 2);
    EXPECT_EQ(report[1].instructionLine, 1);
    EXPECT_EQ(report[2].sourceLine, 4);
    EXPECT_EQ(report[2].instructionLine, 3);

    rig.instructionBox.clear();
    EXPECT_EQ(reporter.producedBy(4), -1);
}

TEST(LoadReporter, AnOverwrittenLineIsTheOneProduced) {
    ProgramRig rig;
    for (const char* text : {"a", "b", "c"}) rig.instructionBox.addItem(text);
    LoadReporter reporter(rig.instructionBox);
    reporter.lineRead("        NOP");
    // Replaces a line in place, so the box still has three lines. A reporter that only watched the
    // count grow would miss it.
    rig.instructionBox.setList(1, "written over");
    reporter.lineDone();
    EXPECT_EQ(reporter.producedBy(1), 1);
}

TEST(LoadReporter, ChecksTheNamedLinesAfterThePurges) {
    ProgramRig rig;
    LoadReporter reporter(rig.instructionBox);
    reporter.lineRead("        LDAA  COUNT");
    // The number -8888 is no row, and the rig's tables are empty, so COUNT cannot be resolved.
    rig.instructionBox.addItem(FormatInstructionLine(code::LDA, kRegA, kModeDirect, "", "COUNT", -8888));
    reporter.lineDone();
    reporter.lineRead("        LDAA  $10");
    rig.instructionBox.addItem(FormatInstructionLine(code::LDA, kRegA, kModeDirect, "", "$10", -1));
    reporter.lineDone();
    // Only the first line is looked up, since $10 names no symbol. The finding keeps the source
    // text from lineRead, not the text of the box line.
    reporter.checkAfterPurges(rig.symbols);
    EXPECT_EQ(reporter.report(),
              (LoadReport{{1, 0, "        LDAA  COUNT",
                           "COUNT is in no row of the equates table after the purges: the line takes 0 for it"}}));
}

// Taking the report gives what report() gives: a line with two findings has its text in
// both, and a finding made after the purges for an earlier line takes its place in line
// order. The reporter keeps nothing after it.
TEST(LoadReporter, TakingTheReportGivesTheSameEntries) {
    ProgramRig rig;
    LoadReporter reporter(rig.instructionBox);
    // The second source line earns two notes: its lower case ",x", and a cut after 30 characters
    // that loses " is cut here". The first line has nothing to report until the tables are
    // checked, and the third has nothing at all.
    const struct {
        const char* source;
        std::string produced;
    } lines[] = {
        {"        LDAA  COUNT", FormatInstructionLine(code::LDA, kRegA, kModeDirect, "", "COUNT", -8888)},
        {"        LDAA  0,x  the comment is cut here", FormatInstructionLine(code::LDA, kRegA, kModeDirect, "", "$00", -1)},
        {"        NOP", FormatInstructionLine(code::NOP, kRegNone, kModeNone, "", "", -1)},
        {"        LDAA  $10  and this comment is cut", FormatInstructionLine(code::LDA, kRegA, kModeDirect, "", "$10", -1)},
    };
    for (const auto& line : lines) {
        reporter.lineRead(line.source);
        rig.instructionBox.addItem(line.produced);
        reporter.lineDone();
    }
    reporter.checkAfterPurges(rig.symbols);
    // A copy is needed before takeReport, which leaves the reporter empty.
    const LoadReport expected = reporter.report();
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(expected[0].sourceLine, 1) << "the purges' finding for line 1 stands first";
    EXPECT_EQ(expected[1].sourceLine, 2);
    EXPECT_EQ(expected[2].sourceLine, 2);
    EXPECT_EQ(expected[2].sourceText, lines[1].source) << "both findings of line 2 quote it";
    EXPECT_EQ(expected[3].sourceLine, 4);
    EXPECT_EQ(reporter.takeReport(), expected);
    EXPECT_TRUE(reporter.report().empty());
}

// An import's report: the translation's entries and the reader's, at the source lines the
// translated lines come from, each pointing at the first line of its last run of lines.
TEST(LoadReporter, AnImportsEntriesStandAtTheirSourceLines) {
    ProgramRig rig;
    const std::vector<std::string> source{"TOTAL RMB 1", " LDAA TOTAL+1", " ldaa 0,x"};
    ImportResult translation;
    translation.sourceLineOfOutput = {1, 2, 1, 2, 3};
    translation.report = {{2, true, source[1], "\"TOTAL+1\" became the equate TOTAP1 = $01"}};
    LoadReporter reporter(rig.instructionBox);
    // The number is how many box lines a text writes. With 1 throughout, output line n lands in
    // box line n - 1, which keeps the expected numbers easy to follow.
    const std::vector<std::pair<std::string, int>> replayed{
        {"TOTAL  EQU    $00", 1}, {"TOTAP1 EQU    $01", 1}, {"* moved", 1}, {"       LDAA   TOTAP1", 1},
        {"       LDAA   0,x", 1}};
    for (const auto& [text, writes] : replayed) {
        reporter.lineRead(text);
        for (int w = 0; w < writes; ++w) rig.instructionBox.addItem(text);
        reporter.lineDone();
    }
    const LoadReport report =
        reporter.report(std::move(translation), std::make_shared<const std::string>(source[0] + "\n" + source[1] + "\n" + source[2] + "\n"));
    EXPECT_EQ(report,
              (LoadReport{{2, 3, source[1], "\"TOTAL+1\" became the equate TOTAP1 = $01"},
                          {3, 4, source[2], "\",x\" in lower case is no index suffix: \"0,x\" read as a direct operand"}}));
}

}  // namespace
}  // namespace hc11::test
