// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "asmfile/ProgramFile.h"
#include "asmfile/ProgramSave.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"
#include "tests/asmfile/AsmFileRig.h"

namespace hc11::test {
namespace {

// Tests the program file layout in both directions: what a save writes, and what a read makes of
// whole, odd and damaged files. A file holds the address labels, then the equates, each as pairs
// of a name line and a number line closed by a blank line and "===", and after them the
// instruction lines. Reading adds to the lines and tables it is given and returns an error, if
// there is one, with the rows read so far left in place. This constant is the layout with both
// tables empty and no instructions.
const std::vector<std::string> kEmptyProgram{"   ", "===", "   ", "==="};

// Gives each test its own scratch folder and an empty program. The read helpers take the target
// program as an argument, so a test can compare several programs or read one file into a filled
// one.
class ProgramFileTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    ProgramRig program;

    // Label LOOP at line 0, equate COUNT = 32 typed as $20, and their two lines.
    static void LoopAndCount(ProgramRig& rig) {
        const int label = *rig.symbols.addAddressLabel("LOOP");
        rig.symbols.setLabelLine(label, 0);
        const int equate = *rig.symbols.addEquate(SymbolTables::EquateRowText("COUNT", 32));
        rig.symbols.setEquateValue(equate, 32);
        rig.lines.WriteInstructionLine(code::LABEL, kRegNone, kModeNone, "LOOP", "", label);
        rig.lines.WriteInstructionLine(code::EQU, kRegNone, kModeNone, "COUNT", "$20", equate);
    }

    std::optional<FileError> read(const std::string& path, ProgramRig& into) {
        TextLineReader in(path);
        return ReadProgramFile(in, into.lines, into.symbols);
    }
    // Writes to the same name at each call, so a test can loop over many texts; the earlier file
    // is replaced.
    std::optional<FileError> readText(const std::string& bytes, ProgramRig& into) {
        WriteBytes(folder.file("IN.A11"), bytes);
        return read(folder.file("IN.A11"), into);
    }
};

TEST_F(ProgramFileTest, SavedLayoutIsTheFixtureByteForByte) {
    LoopAndCount(program);
    const std::string path = folder.file("TEST.A11");
    EXPECT_FALSE(SaveProgram(path, program.lines, program.symbols));
    // Bytes are compared, not lines, so that the line ends and the blanks around numbers count as
    // well.
    EXPECT_EQ(ReadBytes(path), ReadBytes(DataFile("loop_count.a11")));
}

TEST_F(ProgramFileTest, FixtureReadsIntoAnEmptyProgramAndSavesBackUnchanged) {
    // The read program is compared with one built in memory, then saved again. The second step
    // would show a detail that was read wrongly but that the comparison of rows does not reach.
    EXPECT_FALSE(read(DataFile("loop_count.a11"), program));
    ProgramRig expected;
    LoopAndCount(expected);
    EXPECT_EQ(program.rows(kAddressLabels), expected.rows(kAddressLabels));
    EXPECT_EQ(program.rows(kEquates), expected.rows(kEquates));
    EXPECT_EQ(program.instructionLines(), expected.instructionLines());
    EXPECT_EQ(program.symbols.labelLine(0), 0);
    EXPECT_EQ(program.symbols.equateValue(0), 32);
    EXPECT_TRUE(program.symbols.equateHex(0)) << "the EQU line shows $20";
    // The last line read ends up selected, here the second of two.
    EXPECT_EQ(program.lines.selected(), 1);
    EXPECT_TRUE(program.platform.shown().empty());

    const std::string again = folder.file("AGAIN.a11");
    EXPECT_FALSE(SaveProgram(again, program.lines, program.symbols));
    EXPECT_EQ(ReadBytes(again), ReadBytes(DataFile("loop_count.a11")));
}

TEST_F(ProgramFileTest, EmptyProgramIsFourLinesAndReadsBackEmpty) {
    const std::string path = folder.file("EMPTY.A11");
    EXPECT_FALSE(SaveProgram(path, program.lines, program.symbols));
    EXPECT_EQ(ReadBytes(path), CrLfLines(kEmptyProgram));
    EXPECT_FALSE(read(path, program));
    EXPECT_EQ(program.lines.count(), 0);
    EXPECT_EQ(program.symbols.rows(kAddressLabels), 0);
    EXPECT_EQ(program.symbols.rows(kEquates), 0);
    // With no lines there is nothing to select, so the selection is -1 and not 0.
    EXPECT_EQ(program.lines.selected(), -1);
}

TEST_F(ProgramFileTest, NumbersAreWrittenWithTheirBlanksAndReadFromAnyText) {
    // A number that is not negative has a blank where the minus sign would stand, and each number
    // is followed by one blank.
    EXPECT_EQ(ProgramFileNumber(12), " 12 ");
    EXPECT_EQ(ProgramFileNumber(-1), "-1 ");
    EXPECT_EQ(ProgramFileNumber(0), " 0 ");
    struct Case {
        std::string text;
        std::int32_t value;
    };
    // Reading takes the leading digits and ignores the rest, so "7abc" gives 7 and "abc" gives 0.
    // A value just past the 32-bit range gives 0 and does not wrap or stick at the limit. The
    // lowest value is spelled as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {" 12 ", 12},       {"12", 12},       {"   -1   ", -1}, {"abc", 0}, {"", 0}, {"7abc", 7},
        {" 2147483647 ", 2147483647}, {"-2147483648 ", -2147483647 - 1}, {" 2147483648 ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ProgramRig rig;
        // The same text is used as the line number of a label and as the value of an equate, so
        // both tables are held to one way of reading numbers.
        EXPECT_FALSE(readText(CrLfLines({"L", c.text, "   ", "===", "E       00", c.text, "   ", "==="}), rig));
        EXPECT_EQ(rig.symbols.labelLine(0), c.value);
        EXPECT_EQ(rig.symbols.equateValue(0), c.value);
    }
}

TEST_F(ProgramFileTest, ReadingAppendsToWhatTheProgramHolds) {
    const int row = *program.symbols.addEquate(SymbolTables::EquateRowText("BIG", 300));
    program.symbols.setEquateValue(row, 300);
    program.lines.WriteInstructionLine(code::EQU, kRegNone, kModeNone, "BIG", "300", row);
    program.lines.WriteInstructionLine(code::NOP, kRegNone, kModeNone, "", "", -1);
    // The EQU line of BIG shows a decimal 300, so working out this flag again from the lines would
    // clear it. That it is still set after the read shows that rows present before are left alone.
    program.symbols.setEquateHex(row, true);  // whatever the program held stays as it was

    EXPECT_FALSE(read(DataFile("loop_count.a11"), program));
    EXPECT_EQ(program.rows(kAddressLabels), std::vector<std::string>{"LOOP"});
    EXPECT_EQ(program.rows(kEquates),
              (std::vector<std::string>{SymbolTables::EquateRowText("BIG", 300), "COUNT   20"}));
    EXPECT_EQ(program.lines.count(), 4);
    EXPECT_EQ(LineLabelName(program.lines.line(2)), "LOOP");
    EXPECT_EQ(program.lines.selected(), 3);
    EXPECT_TRUE(program.symbols.equateHex(0));
    EXPECT_TRUE(program.symbols.equateHex(1));
}

TEST_F(ProgramFileTest, HexFlagsFollowTheLastEquLineOfEachName) {
    // The rows of DEC and HEX hold the same value in the same form, so only the EQU lines can tell
    // them apart. HEX has two, and the later one with $012c decides. The LDA line names HEX too,
    // but is no EQU and changes nothing, and NOLINE has no EQU line and stays decimal.
    const std::vector<std::string> file{
        "   ", "===", "DEC      12c", " 300 ", "HEX      12c", " 300 ", "NOLINE  05", " 5 ", "   ", "===",
        FormatInstructionLine(code::EQU, kRegNone, kModeNone, "DEC", "300", 0),
        FormatInstructionLine(code::EQU, kRegNone, kModeNone, "HEX", "300", 1),
        FormatInstructionLine(code::EQU, kRegNone, kModeNone, "HEX", "$012c", 1),
        FormatInstructionLine(code::LDA, kRegA, kModeDirect, "", "HEX", 1),
    };
    EXPECT_FALSE(readText(CrLfLines(file), program));
    EXPECT_FALSE(program.symbols.equateHex(0));
    EXPECT_TRUE(program.symbols.equateHex(1));
    EXPECT_FALSE(program.symbols.equateHex(2));
}

// The first three characters of a number line decide whether a table ends there: text after
// "===" is a note for the reader of the file, two marks or a mark after a blank are not an end.
TEST_F(ProgramFileTest, ASectionEndIsDecidedByItsFirstThreeCharacters) {
    // The instruction line behind both sections is the probe: if a section ended too early or too
    // late, it would not be the only line in the list.
    const std::string nop = FormatInstructionLine(code::NOP, kRegNone, kModeNone, "", "", -1);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int labels;
        int equates;
    };
    // The marks are looked for in the number line of a pair, after the name has been stored. So
    // LOOP followed by "===x" leaves a label and still ends the table. A blank name with a number
    // line that is no end adds no row, and the reading goes on to the next pair.
    const Case cases[] = {
        {"text after the marks", {"   ", "=== end of labels", "   ", "=== end of equates", nop}, 0, 0},
        {"rows before marks with text",
         {"LOOP", " 0 ", "   ", "===  labels", "COUNT   20", " 32 ", "   ", "====", nop}, 1, 1},
        {"marks right after a row", {"LOOP", "===x", "   ", "===", nop}, 1, 0},
        {"two marks are no end", {"   ", "==", "   ", "===", "   ", "===", nop}, 0, 0},
        {"a blank before the marks is no end", {"   ", " ===", "   ", "===", "   ", "===", nop}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRig rig;
        EXPECT_FALSE(readText(CrLfLines(c.lines), rig));
        EXPECT_EQ(rig.symbols.rows(kAddressLabels), c.labels);
        EXPECT_EQ(rig.symbols.rows(kEquates), c.equates);
        EXPECT_EQ(rig.instructionLines(), std::vector<std::string>{nop});
    }
    ProgramRig rig;
    // Notes behind the marks must not disturb the numbers read before them, so this checks values
    // and not just row counts.
    EXPECT_FALSE(readText(CrLfLines({"LOOP", " 3 ", "   ", "=== end", "COUNT   20", " 32 ", "   ", "=== end", nop}), rig));
    EXPECT_EQ(rig.symbols.labelLine(0), 3);
    EXPECT_EQ(rig.symbols.equateValue(0), 32);
}

TEST_F(ProgramFileTest, DamagedFilesStopWithWhatWasRead) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool finalLineEnd;
        int labels;
        int equates;
        const char* reason;
    };
    // A name line adds its row before the number line is read, which is why a file with LOOP alone
    // leaves one label. The last case stops after the blank line of the end pair, so the equates
    // table was never closed.
    const Case cases[] = {
        {"empty file", {}, true, 0, 0, "it ends inside the address label table"},
        {"ends after a label name", {"LOOP"}, true, 1, 0, "it ends inside the address label table"},
        {"ends after the label table", {"LOOP", " 0 ", "   ", "==="}, true, 1, 0, "it ends inside the equates table"},
        {"ends inside the end pair", {"   ", "===", "   "}, false, 0, 0, "it ends inside the equates table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRig rig;
        std::string bytes = CrLfLines(c.lines);
        // Takes off the final carriage return and line feed, so the file ends in the middle of a
        // line. The check for empty bytes keeps the size from going below zero.
        if (!c.finalLineEnd && !bytes.empty()) bytes.resize(bytes.size() - 2);
        const std::optional<FileError> error = readText(bytes, rig);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->problem, FileProblem::Damaged);
        EXPECT_EQ(error->reason(), std::string("the program file is damaged: ") + c.reason);
        EXPECT_EQ(rig.symbols.rows(kAddressLabels), c.labels);
        EXPECT_EQ(rig.symbols.rows(kEquates), c.equates);
        EXPECT_EQ(rig.lines.count(), 0);
    }
}

TEST_F(ProgramFileTest, ATableNeverTakesMoreThanItsRows) {
    // A table section of `rows` name and number pairs, then the end pair.
    const auto section = [](int rows) {
        // Rows are named N0, N1 and so on, so the name of a row tells its place. With 0 rows just
        // the end pair is left.
        std::vector<std::string> lines;
        for (int r = 0; r < rows; ++r) lines.insert(lines.end(), {"N" + std::to_string(r), ProgramFileNumber(r)});
        lines.insert(lines.end(), {"   ", "==="});
        return lines;
    };
    for (SymbolTable which : {kAddressLabels, kEquates}) {
        // A full table of 101 rows and one row too many, so that both sides of the limit are
        // tested.
        for (int rowsInFile : {kSymbolTableRows, kSymbolTableRows + 1}) {
            SCOPED_TRACE(std::string(which == kAddressLabels ? "labels" : "equates") + ": " + std::to_string(rowsInFile) + " rows");
            std::vector<std::string> file = section(which == kAddressLabels ? rowsInFile : 0);
            const std::vector<std::string> equates = section(which == kEquates ? rowsInFile : 0);
            file.insert(file.end(), equates.begin(), equates.end());
            // Counts as one instruction line if the reader gets past both tables, and is not
            // reached when a table overflows.
            file.push_back("NOP line");

            ProgramRig rig;
            const std::optional<FileError> error = readText(CrLfLines(file), rig);
            EXPECT_EQ(rig.symbols.rows(which), kSymbolTableRows);
            // The last row is N100 in both cases: the extra N101 is refused and does not overwrite
            // it.
            EXPECT_EQ(rig.symbols.box(which).list(kSymbolTableRows - 1), "N100");
            EXPECT_TRUE(rig.platform.shown().empty()) << "the caller shows the one box";
            if (rowsInFile == kSymbolTableRows) {
                EXPECT_FALSE(error);
                EXPECT_EQ(rig.lines.count(), 1);
            } else {
                ASSERT_TRUE(error);
                EXPECT_EQ(error->reason(), std::string("the program file is damaged: the ") +
                                               (which == kAddressLabels ? "address label" : "equates") +
                                               " table would take more than 101 rows");
                EXPECT_EQ(rig.lines.count(), 0);
            }
        }
    }
}

}  // namespace
}  // namespace hc11::test
