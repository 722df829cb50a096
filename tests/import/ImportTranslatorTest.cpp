// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportTranslator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "machine/InstructionSet.h"
#include "tests/import/SplitAt.h"
#include "tests/support/TestsDir.h"

namespace hc11 {
namespace {

// Source line, what happened, translated.
using Entry = std::tuple<int, std::string, bool>;

// Reads a whole .asm file from data/import under the tests directory. A file that does not open is
// recorded as a failure but does not stop the test: the function returns a value, so it cannot use
// the ASSERT macros, and the caller goes on with an empty string.
std::string Fixture(const std::string& name) {
    const std::filesystem::path file =
        test::TestsDir() / "data" / "import" / (name + ".asm");
    // Binary mode keeps the line ends as they are on disk. In text mode Windows would turn CR LF
    // into LF, and the translator would be given other bytes there than elsewhere.
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << file;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The translated lines; each must end with CR LF and fit the reader's 30 columns, and
// each must name the source line it comes from.
std::vector<std::string> OutputLines(const ImportResult& result) {
    // An empty translation is allowed because a source may yield no lines at all. The checks here
    // are EXPECTs since the function returns the lines, so callers still get them to compare after
    // a failure.
    EXPECT_TRUE(result.text.empty() || result.text.ends_with("\r\n"));
    // The text ends with a separator while the expected texts in the tests do not, so their
    // equality rests on SplitAt giving no empty piece after the last CR LF.
    const std::vector<std::string> lines = SplitAt(result.text, "\r\n");
    for (const std::string& line : lines) {
        // The text was split at CR LF pairs, so a CR or LF still inside a line is a stray one,
        // such as a source line end copied into a comment.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        // The pair CR LF is already gone here, so the 30 columns count the visible characters
        // alone.
        EXPECT_LE(line.size(), 30u) << line;
        // The test for an empty line comes first because back() on an empty string is undefined.
        EXPECT_FALSE(!line.empty() && line.back() == ' ') << "blank at the end of \"" << line << "\"";
    }
    // The two lists run in parallel: element i of sourceLineOfOutput belongs to output line i.
    // Code that adds or drops an output line must do the same to the other list, or all later
    // lines point to the wrong source line.
    EXPECT_EQ(result.sourceLineOfOutput.size(), lines.size());
    return lines;
}

// Turns the report into tuples, which compare with == and print readably when a test fails. The
// quoted source text is left out here and is checked by ExpectQuotedLines instead.
std::vector<Entry> Entries(const ImportResult& result) {
    std::vector<Entry> entries;
    for (const ImportReportEntry& e : result.report) entries.emplace_back(e.sourceLine, e.what, e.translated);
    return entries;
}

// Every report entry quotes the source line it names.
void ExpectQuotedLines(const ImportResult& result, const std::string& source) {
    // Splits at LF alone, so it suits sources whose lines end in a plain LF.
    const std::vector<std::string> lines = SplitAt(source, "\n");
    for (const ImportReportEntry& e : result.report) {
        // These two are ASSERTs because the number is used as an index below. A failure leaves
        // this function only, and the calling test goes on with its other checks.
        ASSERT_GE(e.sourceLine, 1);
        ASSERT_LE(e.sourceLine, static_cast<int>(lines.size()));
        EXPECT_EQ(e.sourceText, lines[static_cast<std::size_t>(e.sourceLine - 1)]);
    }
}

// ---------------------------------------------------------------------------
// One fixture per rule: the exact translated text and the exact report.

struct FixtureCase {
    // Serves as the file name without .asm and as the last part of the test's name, so it must be
    // unique in the table and made of letters, digits and underscores only.
    const char* fixture;
    const char* expected;  // lines separated by "\n"
    std::vector<Entry> report;
    // Counts source lines and not output lines: the data fixture has 16 here but gives 34 output
    // lines, as its bytes come out one to a line.
    int translated;
    // Source lines kept as "*! " comments. In this table the number equals the count of report
    // entries whose last member is false, so a new case must keep the two in step.
    int untranslated;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FixtureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.fixture; }

// Holds no state. It exists to tie the TEST_P below to the table given at the instantiation.
class ImportFixture : public ::testing::TestWithParam<FixtureCase> {};

// Translates the fixture once and looks at the result from several sides. The checks do not stop
// at the first failure, so one run shows whether the text, the report and the counts all moved
// together or only one of them did.
TEST_P(ImportFixture, TranslatesAsTheAuthorMeant) {
    const FixtureCase& c = GetParam();
    const std::string source = Fixture(c.fixture);
    const ImportResult result = TranslateOrdinarySource(source);
    EXPECT_EQ(OutputLines(result), SplitAt(c.expected, "\n"));
    EXPECT_EQ(Entries(result), c.report);
    ExpectQuotedLines(result, source);
    EXPECT_EQ(result.translatedLines, c.translated);
    EXPECT_EQ(result.untranslatedLines, c.untranslated);
}

// The same message is expected by several fixtures, so a change of wording in the translator is
// followed here in one place.
const std::string kCodeOrg = "ORG $C000 of program lines left out: lines have no address";
// The low bytes are added first so that their carry reaches ADCA. The flags then come from the
// high byte: with D = $0000, adding 1 gives B = $01 and A = $00, so Z is set although D is $0001.
const std::string kAddd = "ADDD became ADDB then ADCA: Z then tells only whether the high byte is 0";
// The low bytes go first here too, for the borrow. $0101 minus $0100 leaves B = $01 and A = $00,
// so Z is set although D is $0001.
const std::string kSubd = "SUBD became SUBB then SBCA: Z then tells only whether the high byte is 0";

// Expected output has equates first, then data under its ORG, then program lines. In org, data
// written for $B600 lands at $0002, so the operand $b601 becomes $b601 - $b600 + $0002 = $03,
// while the immediate #$B600 stays a number. In offsets, LIST is $22, so LIST+2*3 gives the equate
// LISTP6 = $28, but BIG+2 = $0102 is written as a number, being above $ff. In bytepair, ADDD at
// SUM = $30 takes the low byte at $31 first. Line numbers in the reports are those of the fixture
// file, so inserting a line there shifts them.
const FixtureCase kFixtures[] = {
    {"reserve",
     "* Variables reserved from the\n"
     "* lowest free cell\n"
     "COUNT  EQU    $00\n"
     "FLAGS  EQU    $01\n"
     "TABLE  EQU    $03\n"
     "BUFFER EQU    $40\n"
     "LAST   EQU    $50\n"
     "LATE   EQU    $09\n"
     "       LDAA   COUNT\n"
     "       STAA   LAST\n"
     "       LDX    #BUFFER\n"
     "       LDD    TABLE\n"
     "       STX    LATE",
     {{8, kCodeOrg, true}},
     14,
     0},
    {"data",
     "BYTES  EQU    $10\n"
     "WORDS  EQU    $16\n"
     "TEXT   EQU    $1c\n"
     "ZEROS  EQU    $25\n"
     "TLEN   EQU    $0b\n"
     "ENDDAT EQU    $27\n"
     "       ORG    $0010\n"
     "       FCB    $01\n"  // BYTES FCB 1,$FF,-1,'A
     "       FCB    $ff\n"
     "       FCB    $ff\n"
     "       FCB    $41\n"
     "       FCB    $05\n"  // DB %101,@17
     "       FCB    $0f\n"
     "       FCB    $12\n"  // WORDS FDB $1234,BYTES: high byte first
     "       FCB    $34\n"
     "       FCB    $00\n"
     "       FCB    $10\n"
     "       FCB    $ff\n"  // DW -2
     "       FCB    $fe\n"
     "       FCB    $48\n"  // TEXT FCC "Hi!"
     "       FCB    $69\n"
     "       FCB    $21\n"
     "       FCB    $61\n"  // FCC /a b/
     "       FCB    $20\n"
     "       FCB    $62\n"
     "       FCB    $6f\n"  // FCB 'ok',0
     "       FCB    $6b\n"
     "       FCB    $00\n"
     "       FCB    $00\n"  // ZEROS BSZ 2
     "       FCB    $00\n"
     "       LDX    #TEXT\n"
     "       LDAB   #TLEN\n"
     "       LDY    #ENDDAT\n"
     "       LDD    WORDS",
     {{12, kCodeOrg, true}},
     16,
     0},
    {"org",
     "CONFIG EQU    $02\n"
     "RING   EQU    $04\n"
     "FIRST  EQU    $00\n"
     "       ORG    $0002\n"
     "       FCB    $aa\n"
     "       FCB    $55\n"
     "       LDAA   $03\n"
     "       LDAA   CONFIG\n"
     "       LDX    #$b600\n"
     "       LDAA   RING\n"
     "       STD    FIRST",
     {{1, "ORG $B600 lies outside the RAM: its data placed at $0002-$0003", true},
      {3, "data from $01E8 would reach the ports at $01f0: placed at $0004-$0013", true},
      {7, kCodeOrg, true},
      {8, "address $b601 moved with its data to $0003", true},
      {10, "#$B600 is a number and stays $b600, though the data at $b600 was moved to $0002", true},
      {13, "ORG with nothing after it left out", true}},
     13,
     0},
    {"offsets",
     "PTR    EQU    $20\n"
     "LIST   EQU    $22\n"
     "BIG    EQU    $0100\n"
     "PTRP1  EQU    $21\n"
     "LISTM1 EQU    $21\n"
     "LISTP8 EQU    $2a\n"
     "LISTP2 EQU    $24\n"
     "LISTP6 EQU    $28\n"
     "       LDAA   PTRP1\n"
     "       LDAB   PTRP1\n"
     "       LDAA   LISTM1\n"
     "       LDX    #LISTP8\n"
     "       LDAA   $0102\n"
     "       LDAA   LISTP2,X\n"
     "       LDAA   #LISTP6\n"
     "       LDAA   LIST",
     {{6, kCodeOrg, true},
      {7, "\"PTR+1\" became the equate PTRP1 = $21", true},
      {9, "\"LIST-1\" became the equate LISTM1 = $21", true},
      {10, "\"LIST+8\" became the equate LISTP8 = $2a", true},
      {11, "\"BIG+2\" is $0102, above $ff: written as the number, which reads as extended", true},
      {12, "\"LIST+2\" became the equate LISTP2 = $24", true},
      {13, "\"LIST+2*3\" became the equate LISTP6 = $28", true}},
     14,
     0},
    {"constants",
     "LETTER EQU    $5a\n"
     "MINUS2 EQU    $fffe\n"
     "HUNDRE EQU    100\n"
     "MASK   EQU    $f0\n"
     "       LDAA   #$41\n"
     "       LDAB   #$20\n"
     "       ANDA   #$0a\n"
     "       ORAA   #$0f\n"
     "       EORA   #$ff\n"
     "       LDAA   #$ff\n"
     "       LDD    #$fffe\n"
     "       LDAA   #$fe\n"
     "       LDX    #MINUS2\n"
     "       CMPA   #LETTER\n"
     "       ANDA   #MASK\n"
     "       LDAB   #HUNDRE\n"
     "       LDAB   #$01\n"
     "       LDAB   #$02\n"
     "       LDAA   #$ff\n"
     "*! LDAA #256\n"
     "       LDX    #$ffff\n"
     "*! LDX #65536",
     {{2, "the negative value -2 written as $fffe", true},
      {3, "name HUNDRED written as HUNDRE (longer than 6 characters)", true},
      {17, "CNT is SET more than once: each use is written as its value at that line", true},
      {22, "the value of \"256\" does not fit 8 bits; kept as a comment", false},
      {24, "the value of \"65536\" does not fit 16 bits; kept as a comment", false}},
     22,
     2},
    {"index",
     "OFF    EQU    3\n"
     "       LDAA   $00,X\n"
     "       STAA   $05,Y\n"
     "       LDAB   $00,X\n"
     "       LDD    $10,Y\n"
     "       INC    OFF,X\n"
     "       LDAA   $ff,X\n"
     "*! LDAA 256,X\n"
     "*! LDAA -1,X\n"
     "*! LDAA 0,Z",
     {{7, "index offset $0100 does not fit 0-255; kept as a comment", false},
      {8, "index offset -1 does not fit 0-255; kept as a comment", false},
      {9, "cannot read \"0,Z\"; kept as a comment", false}},
     7,
     3},
    {"names",
     "COUNT1 EQU    $00\n"
     "COUNT2 EQU    $01\n"
     "COUNTE EQU    $02\n"
     "VOLTAG EQU    $03\n"
     "VOLTA1 EQU    $04\n"
     "L9LIVE EQU    9\n"
     "loop_1 LDAA   COUNT1\n"
     "       ADDA   COUNT2\n"
     "       ADDA   VOLTAG\n"
     "       ADDA   VOLTA1\n"
     "       STAA   COUNTE\n"
     "       BNE    loop_1\n"
     "Loop   DECA\n"
     "       BNE    Loop\n"
     "       NOP\n"
     "       LDAA   #L9LIVE",
     {{1, "name COUNTER1 written as COUNT1 (longer than 6 characters; COUNTE is taken)", true},
      {2, "name COUNTER2 written as COUNT2 (longer than 6 characters; COUNTE is taken)", true},
      {4, "name VOLTAGE1 written as VOLTAG (longer than 6 characters)", true},
      {5, "name VOLTAGE2 written as VOLTA1 (longer than 6 characters; VOLTAG is taken by VOLTAGE1)", true},
      {6, "name loop.1 written as loop_1 (characters the simulator does not read in names)", true},
      {14, "LOOP is defined before, on line 12: the label is left out here", true},
      {15, "name 9LIVES written as L9LIVE (a name may not start with a digit, longer than 6 characters)", true}},
     16,
     0},
    {"bytepair",
     "SUM    EQU    $30\n"
     "FAR    EQU    $0150\n"
     "SUMP1  EQU    $31\n"
     "       LDD    #$03e8\n"
     "       ADDB   #$02\n"
     "       ADCA   #$01\n"
     "       ADDB   SUMP1\n"
     "       ADCA   SUM\n"
     "       SUBB   $0151\n"
     "       SBCA   $0150\n"
     "       ADDB   $03,X\n"
     "       ADCA   $02,X\n"
     "       SUBB   $ff,Y\n"
     "       SBCA   $fe,Y\n"
     "*! SUBD $FF,Y\n"
     "*! ADDD $01FF\n"
     "       ASLB\n"
     "       ROLA\n"
     "       ASLB\n"
     "       ROLA",
     {{5, kCodeOrg, true},
      {7, kAddd, true},
      {8, "\"SUM+1\" became the equate SUMP1 = $31", true},
      {8, kAddd, true},
      {9, "\"FAR\" is $0150, above $ff: written as the number, which reads as extended", true},
      {9, "\"FAR+1\" is $0151, above $ff: written as the number, which reads as extended", true},
      {9, kSubd, true},
      {10, kAddd, true},
      {11, kSubd, true},
      {12, "the second byte's offset $0100 does not fit 0-255; kept as a comment", false},
      {13, "a word at $01ff would reach past the RAM ($0000-$01ff); kept as a comment", false},
      {14, "ASLD became ASLB then ROLA: Z then tells only whether the high byte is 0", true},
      {15, "LSLD became ASLB then ROLA: Z then tells only whether the high byte is 0", true}},
     13,
     2},
    {"stop",
     "START  LDAA   #$01\n"
     "       BEQ    START\n"
     "HERE   STOP\n"
     "DONE\n"
     "* the loop of a finished\n"
     "* program\n"
     "       STOP\n"
     "       STOP\n"
     "       STOP\n"
     "WAIT   BCC    CONT\n"
     "       STOP\n"
     "CONT\n"
     "       BEQ    CONT1\n"
     "       STOP\n"
     "CONT1\n"
     "*! BSR *",
     {{3, "BRA to its own line became STOP", true},
      {6, "BRA to its own line became STOP", true},
      {7, "BRA * became STOP", true},
      {8, "JMP * became STOP", true},
      {9, "BCS to its own line became BCC past a STOP", true},
      {10, "BNE to its own line became BEQ past a STOP", true},
      {11, "BSR to its own line would call itself without end; kept as a comment", false}},
     10,
     1},
    {"untranslatable",
     "PORTA  EQU    $1000\n"
     "DATUM  EQU    $00\n"
     "       LDX    #PORTA\n"
     "*! LDAA PORTA\n"
     "*! BSET 0,X $01\n"
     "WAIT\n"
     "*! BRCLR 0,X $80 WAIT\n"
     "*! FDIV\n"
     "*! CLI\n"
     "*! SWI\n"
     "*! LDAA $2000\n"
     "*! LDX $01FF\n"
     "       LDAA   $01ff\n"
     "*! JSR $FFB8\n"
     "*! JMP 0,X\n"
     "*! BNE 5\n"
     "*! LDAA NOWHERE\n"
     "*! CLRX\n"
     "*! STAA #5\n"
     "*! INC #1\n"
     "*! BRA DATUM\n"
     "*! INCLUDE \"more.asm\"",
     {{2, "LDX loads $1000, in the register block ($1000-$103f), which is not simulated", true},
      {3, "address $1000 is in the register block ($1000-$103f), which is not simulated; kept as a comment", false},
      {4, "BSET is not implemented in the simulator; kept as a comment", false},
      {5, "BRCLR is not implemented in the simulator; kept as a comment", false},
      {6, "FDIV is not implemented in the simulator; kept as a comment", false},
      {7, "CLI needs interrupts, which the simulator does not have; kept as a comment", false},
      {8, "SWI needs interrupts, which the simulator does not have; kept as a comment", false},
      {9, "address $2000 lies outside the RAM ($0000-$01ff); kept as a comment", false},
      {10, "a word at $01ff would reach past the RAM ($0000-$01ff); kept as a comment", false},
      {12, "branch target \"$FFB8\" is not a label: program lines have no address; kept as a comment", false},
      {13, "JMP through an index register: program lines have no address; kept as a comment", false},
      {14, "branch target \"5\" is not a label: program lines have no address; kept as a comment", false},
      {15, "NOWHERE is not defined; kept as a comment", false},
      {16, "CLRX is not an instruction or directive the import knows; kept as a comment", false},
      {17, "STAA cannot store into an immediate value; kept as a comment", false},
      {18, "INC needs a memory operand; kept as a comment", false},
      {19, "DATUM is not a label of a program line; kept as a comment", false},
      {20, "INCLUDE: the included file is not read; kept as a comment", false}},
     4,
     17},
    {"layout",
     "* A comment of more than\n"
     "* thirty characters, broken\n"
     "* between its words\n"
     "*****************************\n"
     "* semicolon comment\n"
     "START  LDAA   #$01\n"
     "       STAA   $20\n"
     "NEXT   INCA\n"
     "LONG   LDAA   #$01\n"
     "EMPTY\n"
     "       RTS",
     {{11, "END: the 1 line after it left out", true}},
     11,
     0},
    {"column1",
     "       RTS\n"
     "       LDAA   #$01\n"
     "START\n"
     "LOOP\n"
     "NOP    LDAA   #$02\n"
     "       BRA    LOOP",
     {{1, "RTS stands in column 1, where labels stand: read as the instruction", true},
      {2, "LDAA stands in column 1, where labels stand: read as the instruction", true}},
     6,
     0},
};

// Names the tests after the fixture, as in Rules/ImportFixture.TranslatesAsTheAuthorMeant/reserve,
// so that one rule can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Rules, ImportFixture, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<FixtureCase>& info) { return info.param.fixture; });

// ---------------------------------------------------------------------------
// A whole program: variables, a string table, a subroutine, ADDD and BRA *.

TEST(ImportProgram, VariablesStringsSubroutineAndEnd) {
    const std::string source = Fixture("program");
    const ImportResult result = TranslateOrdinarySource(source);
    const std::vector<std::string> lines = OutputLines(result);
    // TOTAL takes two cells from $00 and INDEX one, so the data starts at $03. "HELLO" and its
    // zero are six bytes, which puts MSG2 at $09. TOTAP1 = $01 is the low byte of TOTAL, used both
    // by the LDAA and by the ADDB made from ADDD. The STAA shows $01f0 and not LEDS because that
    // address is above $ff.
    EXPECT_EQ(lines, SplitAt("* Adds up the lengths of two\n"
                             "* messages and shows the\n"
                             "* total on the LEDs.\n"
                             "LEDS   EQU    $01f0\n"
                             "TOTAL  EQU    $00\n"
                             "INDEX  EQU    $02\n"
                             "MSG1   EQU    $03\n"
                             "MSG2   EQU    $09\n"
                             "TOTAP1 EQU    $01\n"
                             "       ORG    $0003\n"
                             "       FCB    $48\n"
                             "       FCB    $45\n"
                             "       FCB    $4c\n"
                             "       FCB    $4c\n"
                             "       FCB    $4f\n"
                             "       FCB    $00\n"
                             "       FCB    $57\n"
                             "       FCB    $4f\n"
                             "       FCB    $52\n"
                             "       FCB    $4c\n"
                             "       FCB    $44\n"
                             "       FCB    $21\n"
                             "       FCB    $00\n"
                             "MAIN   LDS    #$00ff\n"
                             "       LDD    #$0000\n"
                             "       STD    TOTAL\n"
                             "       LDX    #MSG1\n"
                             "       JSR    LENGTH\n"
                             "       LDX    #MSG2\n"
                             "       JSR    LENGTH\n"
                             "       LDAA   TOTAP1\n"
                             "       STAA   $01f0\n"
                             "       STOP\n"
                             "* LENGTH adds the length of\n"
                             "* the text at X to TOTAL\n"
                             "LENGTH CLRB\n"
                             "LLOOP  LDAA   $00,X\n"
                             "       BEQ    LDONE\n"
                             "       INCB\n"
                             "       INX\n"
                             "       BRA    LLOOP\n"
                             "LDONE  CLRA\n"
                             "       ADDB   TOTAP1\n"
                             "       ADCA   TOTAL\n"
                             "       STD    TOTAL\n"
                             "       RTS",
                             "\n"));
    const std::vector<Entry> report{
        {9, kCodeOrg, true},
        {17, "\"TOTAL+1\" became the equate TOTAP1 = $01", true},
        {18, "\"LEDS\" is $01f0, above $ff: written as the number, which reads as extended", true},
        {19, "BRA * became STOP", true},
        {29, kAddd, true},
    };
    EXPECT_EQ(Entries(result), report);
    ExpectQuotedLines(result, source);
    // Far fewer than the output lines: the strings become a line per byte and ADDD becomes two
    // lines, yet these count as the source lines they came from.
    EXPECT_EQ(result.translatedLines, 33);
    EXPECT_EQ(result.untranslatedLines, 0);

    // Each output line names the source line it comes from: the heading, the generated
    // equate at its first use, the string's bytes at their FCC and FCB, the byte pair at
    // its ADDD.
    const auto from = [&](const std::string& line) {
        // Finds the first output line with this exact text, so it suits lines that occur once. A
        // repeated line, such as the FCB of a zero byte, has to be checked by its index.
        const auto at = std::find(lines.begin(), lines.end(), line);
        EXPECT_NE(at, lines.end()) << line;
        return result.sourceLineOfOutput[static_cast<std::size_t>(at - lines.begin())];
    };
    // Index 0 is the first output line, while the source line it names counts from 1.
    EXPECT_EQ(result.sourceLineOfOutput[0], 1);
    EXPECT_EQ(from("TOTAP1 EQU    $01"), 17);
    // The data comes before the program in the output but after it in the source, so this line
    // names 33 although the code that follows it names smaller numbers.
    EXPECT_EQ(from("       ORG    $0003"), 33);
    // Three comment lines and six equates fill indexes 0 to 8, the ORG is 9 and the thirteen data
    // bytes are 10 to 22.
    EXPECT_EQ(result.sourceLineOfOutput[22], 36);  // the last FCB $00
    EXPECT_EQ(from("       ADDB   TOTAP1"), 29);
    EXPECT_EQ(from("       ADCA   TOTAL"), 29);
    EXPECT_EQ(from("       STOP"), 19);
}


// ---------------------------------------------------------------------------
// Values at the edges of what a line can carry.

struct EdgeCase {
    // Becomes the last part of the test's name, so it must be unique and may hold only letters,
    // digits and underscores; hence minus128 and not -128.
    const char* name;
    const char* source;
    const char* lastLine;  // the last translated line
    // The test expects exactly 0 or 1 untranslated lines in all, so the lines before the last one
    // must be translatable in every case.
    bool translated;       // the source's last line
};

// Shows a failing case by its name, as the PrintTo for FixtureCase does.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// The table's tests run under Values/ImportEdge, so the plain TEST further down can use the suite
// name ImportEdge without mixing with them.
class ImportEdge : public ::testing::TestWithParam<EdgeCase> {};

// Looks at the last output line and the count of untranslated lines only. The wording of the
// report is not compared, so a case that depends on it needs a test of its own.
TEST_P(ImportEdge, LastLine) {
    const EdgeCase& c = GetParam();
    const ImportResult result = TranslateOrdinarySource(c.source);
    const std::vector<std::string> lines = OutputLines(result);
    // Stops here because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.lastLine);
    EXPECT_EQ(result.untranslatedLines, c.translated ? 0 : 1);
}

// Pairs sit on both sides of a limit. Eight-bit values run from -128, written $80, to 255; 16-bit
// ones start at -32768, written $8000. A word at $1FE uses $1FE and $1FF, the last cells of the
// RAM. Data must stay below the ports at $01f0: after RMB $1EF from 0 the one cell $01ef is left,
// after RMB $1F0 none. LDS with $1F0 is written as $01ef. A comment of 29 characters stays whole,
// while one of 30 leaves its last character to a second line, "*0"; with a blank inside, the break
// falls at the blank.
const EdgeCase kEdges[] = {
    {"Imm8_255", " LDAA #255", "       LDAA   #$ff", true},
    {"Imm8_256", " LDAA #256", "*! LDAA #256", false},
    {"Imm8_minus128", " LDAA #-128", "       LDAA   #$80", true},
    {"Imm8_minus129", " LDAA #-129", "*! LDAA #-129", false},
    {"Imm16_minus32768", " LDX #-32768", "       LDX    #$8000", true},
    {"Imm16_minus32769", " LDX #-32769", "*! LDX #-32769", false},
    {"DirectName_FF", "V EQU $FF\n LDAA V", "       LDAA   V", true},
    {"ExtendedName_100", "W EQU $100\n LDAA W", "       LDAA   $0100", true},
    {"ByteAt_1FF", " LDAA $1FF", "       LDAA   $01ff", true},
    {"ByteAt_200", " LDAA $200", "*! LDAA $200", false},
    {"WordAt_1FE", " LDX $1FE", "       LDX    $01fe", true},
    {"Offset_255", " LDAA 255,Y", "       LDAA   $ff,Y", true},
    {"RegisterBlockFirst", " STAA $1000", "*! STAA $1000", false},
    {"RegisterBlockLast", " STAA $103F", "*! STAA $103F", false},
    {"Stack_1EF", " LDS #$1EF", "       LDS    #$01ef", true},
    {"Stack_1F0", " LDS #$1F0", "       LDS    #$01ef", true},
    {"DataAt_1EF", " ORG $1EF\nB FCB 7", "       FCB    $07", true},
    {"DataPast_1EF", " ORG $1EF\nB FCB 7,8\n LDAA B", "       LDAA   B", true},
    {"RamFull", " ORG 0\n RMB $1F0\nX FCB 1", "*! X FCB 1", false},
    {"RamFullMoved", " RMB $1E0\n ORG $1E0\nX RMB 16\nY FCB 1", "*! Y FCB 1", false},
    {"RamJustFull", " ORG 0\n RMB $1EF\nX FCB 1", "       FCB    $01", true},
    {"Comment_29", "*2345678901234567890123456789", "*2345678901234567890123456789", true},
    {"Comment_30", "*23456789012345678901234567890", "*0", true},
    {"Comment_31", "*23456789012345678901234 678901", "*678901", true},
    {"Name_6", "ABCDEF EQU 1\n LDAA #ABCDEF", "       LDAA   #ABCDEF", true},
    {"Name_7", "ABCDEFG EQU 1\n LDAA #ABCDEFG", "       LDAA   #ABCDEF", true},
};

INSTANTIATE_TEST_SUITE_P(Values, ImportEdge, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

// B needs $01ef and $01f0, and the second is already a port. Both bytes move to $0000 and $0001
// together; if only the second moved, B+1 would no longer be the byte after B.
TEST(ImportEdge, DataThatWouldReachThePortsMovesWhole) {
    const ImportResult result = TranslateOrdinarySource(" ORG $1EF\nB FCB 7,8\n LDAA B");
    EXPECT_EQ(OutputLines(result), SplitAt("B      EQU    $00\n       ORG    $0000\n       FCB    $07\n"
                                           "       FCB    $08\n       LDAA   B",
                                           "\n"));
    EXPECT_EQ(Entries(result),
              (std::vector<Entry>{{1, "data from $1EF would reach the ports at $01f0: placed at $0000-$0001", true}}));
}

// ---------------------------------------------------------------------------
// Every instruction of the 68HC11 becomes lines the reader knows, or a comment.

// The code the assembly file reader finds for a mnemonic: a register letter dropped where
// its rules drop one, then the mnemonic name table; -99 for a word it does not know.
constexpr MnemonicCode kUnknownWord = MnemonicNumbered(-99);
// Tries the shortened word first and the full word second: LDAB is looked up as LDA, and if that
// is no name in the table, as LDAB. The rules are written out here and not called from the reader,
// so a change to them there has to be repeated here. The word must not be empty.
MnemonicCode ReaderCode(const std::string& word) {
    // Goes through the codes in table order and returns the first match, so the order decides if a
    // word could match two names.
    const auto lookUp = [](std::string_view w) {
        for (const MnemonicCode code : kAllMnemonicCodes) {
            const std::string_view name = InstructionFor(code).name;
            // Entries whose name is empty or begins with a blank or an asterisk cannot be written
            // as a mnemonic. The empty test must come first, as front() needs a character.
            if (name.empty() || name.front() == ' ' || name.front() == '*') continue;
            if (name == w) return code;
            // These three names carry a register letter in the table itself. PSHB is cut to PSH
            // before the lookup, which equals no full name here, so it is matched with the first
            // three letters of PSHA.
            const bool byThreeLetters = name == "PSHA" || name == "PULA" || name == "OUTA";
            if (byThreeLetters && w.size() == 3 && name.substr(0, 3) == w) return code;
        }
        return kUnknownWord;
    };
    std::string stem = word;
    const char last = word.back();
    // X and Y are dropped from four-letter words only for the stack instructions. Without this
    // condition XGDX and XGDY would both shrink to XGD.
    const bool stack = word.starts_with("PSH") || word.starts_with("PUL");
    // LDAA and LDAB both become LDA, and PSHX becomes PSH. Among three-letter words LDX becomes LD
    // and STS becomes ST, but those beginning with B are spared, since the S of BCS, BLS or BVS is
    // part of a branch's name and no register.
    if (word.size() == 4 && (last == 'A' || last == 'B' || (stack && (last == 'X' || last == 'Y')))) stem.pop_back();
    else if (word.size() == 3 && word[0] != 'B' && std::string_view("DXYS").find(last) != std::string_view::npos)
        stem.pop_back();
    // The order matters where both forms are in the table: the shortened one wins.
    const MnemonicCode code = lookUp(stem);
    return code != kUnknownWord ? code : lookUp(word);
}

// Feeds one generated source with every listed mnemonic through the translator and checks it from
// two sides: words in the output must be known to ReaderCode and implemented, and the source words
// that were kept as comments must be exactly the listed ones.
TEST(ImportVocabulary, EveryInstructionBecomesLinesTheReaderKnowsOrAComment) {
    // These accept an immediate value and are written both with #$10 and with the address $20.
    const char* const withValue[] = {"LDAA", "LDAB", "ADDA", "ADDB", "ADCA", "ADCB", "SUBA", "SUBB", "SBCA",
                                     "SBCB", "ANDA", "ANDB", "ORAA", "ORAB", "EORA", "EORB", "CMPA", "CMPB",
                                     "BITA", "BITB", "LDD",  "LDX",  "LDY",  "LDS",  "CPD",  "CPX",  "CPY",
                                     "ADDD", "SUBD"};
    // These work on memory, so they get a direct and an indexed operand. An immediate one would be
    // refused, as the untranslatable fixture shows for STAA and INC.
    const char* const withAddress[] = {"STAA", "STAB", "STD", "STX", "STY", "STS", "ASL", "LSL", "ROL", "CLR",
                                       "NEG",  "COM",  "INC", "DEC", "TST", "ASR", "LSR", "ROR"};
    // These take a label. TARGET is on the first source line, apart from all of them, so none
    // branches to its own line and is turned into a STOP.
    const char* const withTarget[] = {"BRA", "BRN", "BCC", "BCS", "BEQ", "BNE", "BGE", "BGT", "BHI", "BHS", "BLE",
                                      "BLO", "BLS", "BLT", "BMI", "BPL", "BVC", "BVS", "BSR", "JMP", "JSR"};
    const char* const alone[] = {
        "ABA",  "ABX",  "ABY",  "ASLA", "ASLB", "ASLD", "ASRA", "ASRB", "CBA",  "CLC",  "CLI",  "CLRA", "CLRB",
        "CLV",  "COMA", "COMB", "DAA",  "DECA", "DECB", "DES",  "DEX",  "DEY",  "FDIV", "IDIV", "INCA", "INCB",
        "INS",  "INX",  "INY",  "LSLA", "LSLB", "LSLD", "LSRA", "LSRB", "LSRD", "MUL",  "NEGA", "NEGB", "NOP",
        "PSHA", "PSHB", "PSHX", "PSHY", "PULA", "PULB", "PULX", "PULY", "ROLA", "ROLB", "RORA", "RORB", "RTI",
        "RTS",  "SBA",  "SEC",  "SEI",  "SEV",  "STOP", "SWI",  "TAB",  "TAP",  "TBA",  "TEST", "TPA",  "TSTA",
        "TSTB", "TSX",  "TSY",  "TXS",  "TYS",  "WAI",  "XGDX", "XGDY"};
    const char* const bitInstructions[] = {"BSET", "BCLR", "BRSET", "BRCLR"};

    // The mnemonic starts at index 8 in all the lines, and two blanks follow it before an operand.
    // The collection of kept words further down cuts the source text by exactly this layout.
    std::string source = "TARGET  NOP\n";
    for (const char* w : withValue) source += std::string("        ") + w + "  #$10\n        " + w + "  $20\n";
    for (const char* w : withAddress) source += std::string("        ") + w + "  $20\n        " + w + "  1,X\n";
    for (const char* w : withTarget) source += std::string("        ") + w + "  TARGET\n";
    for (const char* w : alone) source += std::string("        ") + w + "\n";
    for (const char* w : bitInstructions) source += std::string("        ") + w + "  $20 $01 TARGET\n";

    const ImportResult result = TranslateOrdinarySource(source);
    for (const std::string& line : OutputLines(result)) {
        // Skips comments, kept lines included, and lines that hold nothing past the label column.
        // The instruction starts at index 7 in the output.
        if (line.starts_with("*") || line.size() <= 7) continue;
        // For a word without an operand find gives npos, and npos - 7 is still far longer than the
        // line, so substr runs to its end.
        const std::string word = line.substr(7, line.find(' ', 7) - 7);
        const MnemonicCode code = ReaderCode(word);
        EXPECT_NE(code, kUnknownWord) << line;
        // Being in the table is not enough: a name can be listed there and still belong to the
        // family that is not simulated.
        EXPECT_NE(InstructionFor(code).family, Family::NotImplemented) << line;
    }
    std::vector<std::string> kept;
    for (const ImportReportEntry& e : result.report)
        if (!e.translated) kept.push_back(SplitAt(std::string(e.sourceText.substr(8)), "  ").front());
    // The comparison includes order and number: the words come in the order of the arrays above,
    // once for each source line. A kept instruction with two operand forms would show up twice.
    EXPECT_EQ(kept, (std::vector<std::string>{"CLI", "FDIV", "RTI", "SEI", "SWI", "TEST", "WAI", "BSET", "BCLR",
                                              "BRSET", "BRCLR"}));
}

// ---------------------------------------------------------------------------
// The reader's symbol tables hold 101 rows each.

std::string UsedEquates(int count) {
    std::string source;
    for (int k = 0; k < count; ++k) source += "E" + std::to_string(k) + " EQU " + std::to_string(k) + "\n";
    for (int k = 0; k < count; ++k) source += " LDAA #E" + std::to_string(k) + "\n";
    return source;
}

int CountStartingWith(const std::vector<std::string>& lines, std::string_view part, std::size_t at) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        // The length test keeps compare from throwing when the start lies beyond the end of a
        // short line.
        return line.size() > at && line.compare(at, part.size(), part) == 0;
    }));
}

TEST(ImportTables, EquatesBeyondTheTableAreWrittenAsTheirValues) {
    // 101 names fill the table exactly, so nothing may be left out or reported.
    const std::string fullSource = UsedEquates(101);
    const ImportResult full = TranslateOrdinarySource(fullSource);
    EXPECT_EQ(CountStartingWith(OutputLines(full), "EQU", 7), 101);
    EXPECT_TRUE(full.report.empty());

    const std::string overSource = UsedEquates(102);
    const ImportResult over = TranslateOrdinarySource(overSource);
    const std::vector<std::string> lines = OutputLines(over);
    EXPECT_EQ(CountStartingWith(lines, "EQU", 7), 101);
    // 101 is $65, so the value replaces the name in the immediate operand.
    EXPECT_EQ(lines.back(), "       LDAA   #$65");  // E101
    EXPECT_EQ(Entries(over),
              (std::vector<Entry>{{102, "the equates table holds 101 names: E101 is written as its value where used",
                                   true}}));
}

TEST(ImportTables, UnusedEquatesGiveWayFirst) {
    // SPARE and the 101 used names make 102. SPARE stands first and is still the one to go, so use
    // counts before order; by order alone E100 would be lost.
    const std::string source = "SPARE EQU 7\n" + UsedEquates(101);
    const ImportResult result = TranslateOrdinarySource(source);
    EXPECT_EQ(CountStartingWith(OutputLines(result), "EQU", 7), 101);
    EXPECT_EQ(Entries(result),
              (std::vector<Entry>{{1, "the equates table holds 101 names: SPARE, used by no instruction, is left out",
                                   true}}));
}

// `count` labels, each the target of a branch, and `spare` labels no branch uses.
std::string Labels(int count, int spare) {
    std::string source;
    for (int k = 0; k < spare; ++k) source += "S" + std::to_string(k) + " NOP\n";
    for (int k = 0; k < count; ++k) source += "L" + std::to_string(k) + " NOP\n";
    for (int k = 0; k < count; ++k) source += " BRA L" + std::to_string(k) + "\n";
    return source;
}

TEST(ImportTables, LabelsBeyondTheTableAreLeftOutUnusedFirst) {
    const std::string fullSource = Labels(101, 0);
    EXPECT_TRUE(TranslateOrdinarySource(fullSource).report.empty());

    const std::string spareSource = Labels(101, 1);
    const ImportResult spare = TranslateOrdinarySource(spareSource);
    // Only the label goes. The NOP it stood on remains, since the program still has to run it.
    EXPECT_EQ(OutputLines(spare).front(), "       NOP");
    EXPECT_EQ(Entries(spare),
              (std::vector<Entry>{
                  {1, "the address label table holds 101 names: label S0, used by no branch or jump, is left out", true}}));

    // With no unused label to give up, L101 is left out. Unlike an equate it has no value to write
    // in its place, as program lines have no address, so the branch to it becomes a comment and a
    // second, untranslated entry.
    const std::string overSource = Labels(102, 0);
    const ImportResult over = TranslateOrdinarySource(overSource);
    EXPECT_EQ(OutputLines(over).back(), "*! BRA L101");
    EXPECT_EQ(Entries(over),
              (std::vector<Entry>{{102, "the address label table holds 101 names: label L101 is left out", true},
                                  {204,
                                   "label L101 is left out, as the address label table holds 101 names; kept as a "
                                   "comment",
                                   false}}));
}

TEST(ImportTables, ALabelAddedForABranchToItsOwnLineCounts) {
    // BNE to its own line becomes BEQ past a STOP, which needs a label that is not in the source
    // and takes a row of the table as well.
    const std::string source = Labels(100, 1) + "W BNE W\n";
    const ImportResult result = TranslateOrdinarySource(source);
    // 101 source labels and the one past the STOP: the unused label gives way.
    EXPECT_EQ(Entries(result).front(),
              (Entry{1, "the address label table holds 101 names: label S0, used by no branch or jump, is left out",
                     true}));
    // The label made for the BEQ must get its row, or the line with the BNE could not be
    // translated.
    EXPECT_EQ(result.untranslatedLines, 0);
}

// ---------------------------------------------------------------------------
// Sources of any size and shape.

TEST(ImportLarge, TenThousandLines) {
    std::string source = "* generated\n";
    // Counts the source lines written so far, the heading included, so that the source ends with
    // exactly 10000.
    int lines = 1;
    int blank = 0;
    // Forty names of nine or ten characters that share their first eight, so all have to be
    // shortened to six and still stay distinct. At two cells each they take 80 bytes of the RAM.
    for (int k = 0; k < 40; ++k, ++lines) source += "VARIABLE" + std::to_string(k) + " RMB 2\n";
    source += " ORG $C000\n";
    ++lines;
    while (lines < 10000) {
        // Used as the running number before the line is added, so it picks the kind of line, the
        // variable, the label and the value at once.
        const int k = lines;
        const std::string v = "VARIABLE" + std::to_string(k % 40);
        // Nine kinds of line in turn, with lower case, a trailing comment, an offset expression,
        // an instruction that cannot be translated and a blank line among them. The labels repeat,
        // so definitions of the same name come up again and again.
        const std::string step[] = {
            "L" + std::to_string(k % 90) + " LDAA #" + std::to_string(k % 256),
            "        staa  " + v,
            "        ADDD  " + v + " ; add",
            "        LDX   #" + v + "+1",
            "        BNE   L" + std::to_string(k % 90),
            "        rora",
            "        swi",
            "* a comment of some length that the import has to break",
            "",
        };
        const std::string& line = step[k % std::size(step)];
        source += line + "\n";
        if (line.empty()) ++blank;
        ++lines;
    }
    const ImportResult result = TranslateOrdinarySource(source);
    // The returned lines are not needed; the call is made for the checks on width, line ends and
    // source line numbers inside it.
    OutputLines(result);
    // Each line that is not blank, comments and the ORG included, has to be counted once, as
    // translated or as untranslated.
    EXPECT_EQ(result.translatedLines + result.untranslatedLines, 10000 - blank);
    // The swi lines see to this, since SWI is kept as a comment.
    EXPECT_GT(result.untranslatedLines, 0);
    for (int line : result.sourceLineOfOutput) {
        EXPECT_GE(line, 1);
        EXPECT_LE(line, 10000);
    }
}

TEST(ImportLarge, LineEndsOfEveryKindReadAlike) {
    // The fixture must use plain LF, as the loop below builds the other two forms by replacing
    // that character alone.
    const std::string lf = Fixture("program");
    std::string crlf;
    std::string cr;
    for (char c : lf) {
        // Both branches must have the same type, hence the one-character string.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    const ImportResult expected = TranslateOrdinarySource(lf);
    for (const std::string& source : {crlf, cr}) {
        const ImportResult result = TranslateOrdinarySource(source);
        // Compares the whole text, so the line ends of the output must not depend on those of the
        // source either.
        EXPECT_EQ(result.text, expected.text);
        EXPECT_EQ(Entries(result), Entries(expected));
    }
}

TEST(ImportLarge, OddInputNeverBreaksTheLayout) {
    // Empty and blank sources, control and non-ASCII bytes, nesting and signs ten thousand deep,
    // words far wider than a line, equates defined by each other, and unfinished strings and
    // numbers. The source with zero bytes is given its length of 12, because a plain literal would
    // end at its first zero byte and become an empty string.
    const std::string sources[] = {
        "",
        "\r\n\r\n\n",
        std::string("\0\0 LDAA\0#1\n\0", 12),
        " LDAA #" + std::string(10000, '(') + "1",
        " LDAA #" + std::string(10000, '-') + "1",
        "LABEL " + std::string(100000, 'x'),
        "*" + std::string(5000, 'w') + " " + std::string(40, '*'),
        "\xff\xfe\x80 junk \x01\x02",
        " ORG\n FCC\n FCB ,,,\n FDB 'AB'\n RMB -5\n RMB 100000\n RMB X\nX EQU Y\nY EQU X",
        " ORG *\nA FCB *\n LDAA #*\n BRA *+2\n FCC 'never closed",
        " LDAA #1/0\n LDAA #$\n LDAA #%\n LDAA #'\n LDAA #(1\n LDAA #1)\n LDAA ,\n LDAA #$FFFFFFFFFFFFFFFFFF",
    };
    for (const std::string& source : sources) {
        // Names the source in any failure reported from inside OutputLines. It is cut to 40
        // characters because some sources are tens of thousands long.
        SCOPED_TRACE(source.substr(0, 40));
        const ImportResult result = TranslateOrdinarySource(source);
        OutputLines(result);
        // Gives an upper bound and not the exact count used for the large program: whatever the
        // input, no more lines may be counted than hold something. CR is among the skipped
        // characters, so a blank line ending in CR LF counts as blank.
        int nonBlank = 0;
        for (const std::string& line : SplitAt(source, "\n"))
            if (line.find_first_not_of(" \t\r") != std::string::npos) ++nonBlank;
        EXPECT_LE(result.translatedLines + result.untranslatedLines, nonBlank);
    }
}

}  // namespace
}  // namespace hc11
