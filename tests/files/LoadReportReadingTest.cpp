// SPDX-License-Identifier: GPL-3.0-or-later
// The load report of the File menu's readings: what each rule of the reader notes, that the
// reading itself is unchanged, and the report window that shows the notes.

#include <gtest/gtest.h>

#include "machine/Codes.h"
#include "tests/files/ReportFixtures.h"
#include "tests/support/BoxDescription.h"
#include "ui/LOADREPORT/frmLOAD_REPORT.h"

namespace hc11::test {
namespace {

// Tail shared by the notes on names used as operands, so a change of wording in the reader is
// followed here once. It closes notes on address labels used as equates, on names found in no
// table, and on LEDS, whose value is above $ff.
const std::string kTakesZero = ": the line takes 0 for it";

// One fixture and the complete list of notes its reading gives. The fixture is a bare name: the
// test adds ".asm", and the suite uses it as the test's name. A finding holds the source line
// counted from 1, the note, and the row of the instruction list counted from 0, or -1 when the
// note points at no row.
struct ReadingCase {
    const char* fixture;
    std::vector<Finding> findings;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadingCase. Without it a failing case would be printed as raw bytes instead of the fixture's
// name.
void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.fixture; }

// Holds no state, as each test builds its own FilesRig. Only the TEST_P cases use this class. They
// run under "Rules/ReadingReport", so the plain TEST cases below can carry the same suite name
// without mixing two fixture classes in one suite, which GoogleTest rejects.
class ReadingReport : public ::testing::TestWithParam<ReadingCase> {};

// Compares the whole vector, so a missing note, an extra one or a change of order fails as well as
// a wrong text or row.
TEST_P(ReadingReport, OpenAsNewNotesWhatTheReaderDid) {
    const ReadingCase& c = GetParam();
    FilesRig rig;
    rig.openAsNew(ReportFixture(std::string(c.fixture) + ".asm"));
    const LoadReport& report = rig.parts.loadReports.last();
    EXPECT_EQ(Findings(report), c.findings);
    ExpectQuotedLines(report, FixtureLines(std::string(c.fixture) + ".asm"));
}

// The same fixtures are run through the import in ImportTest.cpp, with other results: here
// "skipped" loses its ADDD line, while the import turns it into ADDB and ADCA. A changed fixture
// therefore needs both tables looked at. Within a case the findings stand in source order, and one
// source line may have several.
const ReadingCase kReadings[] = {
    {"skipped",
     {{1, "comment cut at 30 characters: \"d words the reader lacks\" is lost", 0},
      {2, "RMB is a directive the reader does not know: the line is skipped, and COUNT becomes an address label", 1},
      {4, "COUNT is an address label, not an equate" + kTakesZero, 3},
      {6, "ADDD is not in the simulator's instruction set: the line is skipped", -1},
      {7, "END is a directive the reader does not know: the line is skipped", -1}}},
    {"cut",
     {{1, "comment cut at 30 characters: \"characters\" is lost", 0},
      {2, "cut at 30 characters: \"#$41  far right\" is lost, so the line reads \"        LDAA\"", 1},
      {3, "cut at 30 characters: \"keep it\" is lost, a comment only", 2}}},
    // The purge offers to delete the second EQU line of the name both became, and does.
    {"names",
     {{1, "name COUNTER1 cut to 6 characters: COUNTE", -1},
      {2, "name COUNTER2 cut to 6 characters: COUNTE, the same name as COUNTER1 on line 1", 0},
      {4, "name COUNTER1 cut to 6 characters: COUNTE", 2},
      {6, "name COUNTER2 cut to 6 characters: COUNTE, the same name as COUNTER1 on line 1", 4}}},
    {"lowercase",
     {{4, "\",x\" in lower case is no index suffix: \"1,x\" read as a direct operand", 3},
      {5, "\",x\" in lower case is no index suffix: \"1,x\" read as a direct operand", 4}}},
    {"org",
     {{1, "ORG $C000 lies outside the RAM's cells for data, $000-$1EF", 0},
      {3, "ORG $E000 lies outside the RAM's cells for data, $000-$1EF", 3},
      {4, "DATA is an address label, not an equate" + kTakesZero, 5}}},
    {"unresolved",
     {{3, "LIMT is in no row of the equates table after the purges" + kTakesZero, 2},
      {4, "AGAIN is in no row of the address label table after the purges" + kTakesZero, 3}}},
    {"beyond",
     {{4, "address $1004 lies beyond $1FF, the end of the RAM", 3},
      {5, "PORTB is $1004, an address beyond $1FF, the end of the RAM", 4},
      {6, "a word at $01FF reaches beyond $1FF, the end of the RAM", 5}}},
};

// The lambda names each test after its fixture, as in
// "Rules/ReadingReport.OpenAsNewNotesWhatTheReaderDid/skipped". GoogleTest demands unique names
// without blanks or punctuation, so a new fixture's file name has to keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, ReadingReport, ::testing::ValuesIn(kReadings),
                         [](const ::testing::TestParamInfo<ReadingCase>& info) { return info.param.fixture; });

// The EQU takes 0 for a name it cannot read as a number; the report says so on its line.
TEST(ReadingReport, AnEquWhoseValueIsANameHasARow) {
    FilesRig rig;
    // GOOD has a plain number and must give no note. It also takes row 0, which puts BADEQU at row
    // 1 both in the equates and in the finding. The LDAA that uses BADEQU gets no note of its own,
    // since the name is in the table, with the value 0.
    const std::vector<std::string> source{"GOOD    EQU   5", "BADEQU  EQU   NOTNUM", "        LDAA  BADEQU"};
    rig.openAsNew(rig.file("BADEQU.ASM", source));
    EXPECT_EQ(rig.parts.symbols.equateValue(1), 0);
    const LoadReport& report = rig.parts.loadReports.last();
    EXPECT_EQ(Findings(report),
              (std::vector<Finding>{
                  {2, "the value NOTNUM is a name, not a number: an EQU does not look names up, so BADEQU is 0", 1}}));
    ExpectQuotedLines(report, source);
}

// Describes the boxes in the order they were shown, file dialogs included, so one comparison
// covers their number, order and wording.
std::vector<std::string> BoxTexts(const ScriptedPlatform& platform) {
    std::vector<std::string> boxes;
    for (const ShownBox& box : platform.shown()) boxes.push_back(Describe(box));
    return boxes;
}

// An ordinary course program read as "&Open as New" reads it: the lines, the tables and the
// boxes are today's, and the report says why it will not run as its author meant.
TEST(ReadingReport, AWholeProgramReadsAsTodayPlusItsReport) {
    FilesRig rig;
    rig.openAsNew(ReportFixture("words.asm"));
    EXPECT_EQ(rig.lines(), FixtureLines("words.lines"));
    // TOTAL and ECOUNT are here because their RMB is skipped and the name alone is kept, and WORDS
    // because of its FCC in the same way. LEDS comes from an EQU and is the only equate.
    EXPECT_EQ(rig.rows(kAddressLabels), (std::vector<std::string>{"TOTAL", "ECOUNT", "MAIN", "NEXT", "DONE", "LENGTH",
                                                                  "LLOOP", "LEND", "WORDS"}));
    EXPECT_EQ(rig.rows(kEquates), std::vector<std::string>{"LEDS    01f3"});
    // Box texts are compared character for character, with their double blanks and line break, so
    // they have to be copied exactly as the program shows them.
    const std::string open = "[|none|OKCancel] Tabrin Assem Files (*.a11)|*.a11|All Assembler Files (*.asm)|*.asm";
    const std::string origin = "[ORG|none|OKCancel]  Enter origin for data (FCB)< $1f0 \r\nFor hex put $ infront.";
    const std::string notFound = "[|none|OK] Operand Label Not found :";
    EXPECT_EQ(BoxTexts(rig.platform),
              (std::vector<std::string>{open, origin, "[|none|OK] Label Not found :*", notFound + "TOTAL",
                                        notFound + "ECOUNT", notFound + "'E", notFound + "ECOUNT", notFound + "WORDS",
                                        notFound + "ECOUNT", notFound + "TOTAL"}));

    const std::string label = " is an address label, not an equate" + kTakesZero;
    const std::string skipped = " is a directive the reader does not know: the line is skipped";
    const std::vector<Finding> findings{
        {1, "comment cut at 30 characters: \"s in a table and counts\" is lost", 0},
        {2, "comment cut at 30 characters: \"the count on the LEDs.\" is lost", 1},
        {6, "cut at 30 characters: \"f the lengths\" is lost, a comment only", 4},
        {6, "RMB" + skipped + ", and TOTAL becomes an address label", 4},
        {7, "cut at 30 characters: \"rs E seen\" is lost, a comment only", 5},
        {7, "RMB" + skipped + ", and ECOUNT becomes an address label", 5},
        {9, "ORG $C000 lies outside the RAM's cells for data, $000-$1EF", 6},
        {12, "TOTAL" + label, 10},
        {13, "ECOUNT" + label, 11},
        {14, "WORDS" + label, 12},
        {19, "ECOUNT" + label, 19},
        {20, "LEDS is $01f3, above $ff, but a name is read as a direct address" + kTakesZero, 20},
        {21, "* is in no row of the address label table after the purges" + kTakesZero, 21},
        {23, "comment cut at 30 characters: \"e word at X to TOTAL and\" is lost", 22},
        {31, "'E is in no row of the equates table after the purges" + kTakesZero, 32},
        {33, "ECOUNT" + label, 34},
        {36, "ADDD is not in the simulator's instruction set: the line is skipped", -1},
        {37, "TOTAL" + label, 38},
        {40, "FCC" + skipped + ", and WORDS becomes an address label", 40},
        {42, "FCC" + skipped, -1},
        {44, "FCC" + skipped, -1},
        {47, "END" + skipped, -1},
    };
    EXPECT_EQ(Findings(rig.parts.loadReports.last()), findings);
    ExpectQuotedLines(rig.parts.loadReports.last(), FixtureLines("words.asm"));
}

TEST(ReadingReport, PassOnlyAndAppendReportTheirReadingToo) {
    FilesRig pass;
    pass.addLine(code::NOP);
    pass.openPassOnly(ReportFixture("skipped.asm"));
    // No line is written, so nothing points at one and no name is left to check.
    EXPECT_EQ(Findings(pass.parts.loadReports.last()),
              (std::vector<Finding>{
                  {1, "comment cut at 30 characters: \"d words the reader lacks\" is lost", -1},
                  {2, "RMB is a directive the reader does not know: the line is skipped, and COUNT becomes an address label",
                   -1},
                  {6, "ADDD is not in the simulator's instruction set: the line is skipped", -1},
                  {7, "END is a directive the reader does not know: the line is skipped", -1}}));

    // The two lines already present take rows 0 and 1, so the rows 3 and 4 that this fixture gives
    // when opened as new become 5 and 6.
    FilesRig append;
    append.addLine(code::NOP);
    append.addLine(code::NOP);
    append.openAppend(ReportFixture("lowercase.asm"));
    EXPECT_EQ(Findings(append.parts.loadReports.last()),
              (std::vector<Finding>{
                  {4, "\",x\" in lower case is no index suffix: \"1,x\" read as a direct operand", 5},
                  {5, "\",x\" in lower case is no index suffix: \"1,x\" read as a direct operand", 6}}));
}

// Inserted before the selected line, the produced lines are where the report points.
TEST(ReadingReport, LinesInsertedBeforeTheSelectionArePointedAt) {
    FilesRig rig;
    for (int i = 0; i < 3; ++i) rig.addLine(code::NOP);
    // The mode and the selection decide where the lines go, so both are set before the file is
    // opened. Index 1 is the second of the three NOP lines.
    rig.parts.lines.setEditMode(EditMode::Insert);
    rig.parts.InstructionList.setListIndex(1);
    rig.openAppend(ReportFixture("lowercase.asm"));
    const std::vector<Finding> findings = Findings(rig.parts.loadReports.last());
    // Stops the test here if a finding is missing, because the next lines index both of them.
    ASSERT_EQ(findings.size(), 2u);
    // Follows the reported row into the list instead of expecting a fixed number. The row must not
    // be -1, which the cast would turn into a huge index. The operand reads $01 because "1,x" was
    // taken as a direct operand.
    EXPECT_EQ(rig.lines()[static_cast<std::size_t>(std::get<2>(findings[0]))].substr(0, 20), "       STAA     $01 ");
    EXPECT_EQ(rig.lines()[static_cast<std::size_t>(std::get<2>(findings[1]))].substr(0, 20), "       LDAB     $01 ");
}

// ---------------------------------------------------------------------------
// The report window.

TEST(ReportWindow, ShownAfterAReadingWithFindingsAndMadeOnce) {
    FilesRig rig;
    int created = 0;
    // Connected before the first reading, so the count at the end covers the whole test.
    rig.parts.loadReports.windowCreated.connect([&](frmLOAD_REPORT&) { ++created; });
    rig.openAsNew(rig.file("CLEAN.ASM", {"        LDAA  #1"}));
    EXPECT_EQ(rig.parts.loadReports.windowIfCreated(), nullptr);  // nothing to report: no window

    const std::string path = ReportFixture("lowercase.asm");
    rig.openAsNew(path);
    // The pointer is used again after the window is closed and after two more readings, which
    // relies on the window being hidden and reused, not destroyed.
    frmLOAD_REPORT* window = rig.parts.loadReports.windowIfCreated();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(window->caption(), "Load Report");
    EXPECT_EQ(window->Label1.caption(),
              "lowercase.asm: 2 things the reading did that the author may not expect. Double-click a row to select "
              "the instruction line it produced.");
    const std::string what = "\",x\" in lower case is no index suffix: \"1,x\" read as a direct operand";
    // The source column is 32 wide with two blanks after it. The quoted line has 17 characters, 8
    // of them leading blanks, so 15 blanks fill the column and 2 separate it from the note: 17 in
    // all.
    const std::string blanks(17, ' ');
    EXPECT_EQ(window->List1.items(), (std::vector<std::string>{"    4          STAA  1,x" + blanks + what,
                                                               "    5          LDAB  1,x" + blanks + what}));
    EXPECT_EQ(window->Command1.caption(), "&Close");

    window->Command1.click();
    EXPECT_FALSE(window->visible());
    rig.openAsNew(path);
    EXPECT_TRUE(window->visible());
    // Three readings have happened by now, two of them with findings, yet the window was created
    // once.
    EXPECT_EQ(created, 1);

    // A reading with nothing to report takes the old report away.
    rig.openAsNew(DataFile("loop_count.a11"));
    EXPECT_FALSE(window->visible());
    EXPECT_TRUE(window->List1.items().empty());
    EXPECT_TRUE(rig.parts.loadReports.last().empty());
}

// The heading is a caption: an "&" in the file's name is shown, not taken as an access letter.
TEST(ReportWindow, TheHeadingShowsTheFilesNameAsItIs) {
    FilesRig rig;
    // The lower case ",x" is there to cause exactly one finding. Without one no window would exist
    // and the pointer below would be null. It also brings out the singular "1 thing" in the
    // heading.
    rig.openAsNew(rig.file("R&D.asm", {"        LDAA  0,x"}));
    EXPECT_TRUE(rig.parts.loadReports.windowIfCreated()->Label1.caption().starts_with("R&&D.asm: 1 thing the reading"));
}

TEST(ReportWindow, ADoubleClickSelectsTheLineAndShowsTheList) {
    FilesRig rig;
    rig.openAsNew(ReportFixture("beyond.asm"));
    frmLOAD_REPORT& window = *rig.parts.loadReports.windowIfCreated();
    ListBox& list = rig.parts.InstructionList;
    ASSERT_FALSE(list.visible());  // the list starts hidden
    // The findings of this fixture point at rows 3, 4 and 5, so report row 1 has to select list
    // index 4, and report row 2 further down index 5.
    window.List1.userDoubleClicked(1);
    EXPECT_TRUE(list.visible());
    EXPECT_EQ(rig.parts.menu("mnuInstrnListShow").caption(), "&Hide");
    EXPECT_EQ(list.listIndex(), 4);

    // Enter does the same; a shown list stays shown.
    window.List1.setListIndex(2);
    window.List1.typeKey(13);
    EXPECT_TRUE(list.visible());
    EXPECT_EQ(list.listIndex(), 5);

    // The rows follow their lines as the program changes.
    list.addItem("* inserted", 0);
    // The first finding pointed at index 3. The line inserted at the top moves its instruction to
    // 4, and the report has to follow.
    window.List1.userDoubleClicked(0);
    EXPECT_EQ(list.listIndex(), 4);
    list.removeItem(4);
    // Puts the selection on a known line first, so that an index still at 0 after the double-click
    // shows that nothing was selected.
    list.setListIndex(0);
    window.List1.userDoubleClicked(0);  // its line is gone: nothing to select
    EXPECT_EQ(list.listIndex(), 0);
}

TEST(ReportWindow, RowsLayOutTheirColumnsAndTheListFollowsTheWindow) {
    // The line number is right-aligned in 5 places, followed by two blanks. Tabs widen to stops of
    // 8: "LOOP:" fills up to column 8 and "LDAA" to 16, which makes 18 characters and leaves 14 to
    // pad the column to 32.
    EXPECT_EQ(LoadReportRow({7, 3, "LOOP:\tLDAA\t#1", "what"}), "    7  LOOP:   LDAA    #1                what");
    // A five-digit number fills its column, and the control character becomes a blank. The text is
    // 42 characters long, more than the column, so it is shown whole and the note moves right.
    EXPECT_EQ(LoadReportRow({12345, -1, std::string("a\x01") + std::string(40, 'b'), "what"}),
              "12345  a " + std::string(40, 'b') + "  what");
    EXPECT_EQ(LoadReportRow({1, -1, std::string(100, 'c'), "what"}), "    1  " + std::string(100, 'c') + "  what");
    // A source text of 100 characters passes whole, as above. A longer one is cut to its first 100
    // and marked with dots, which keeps a huge line from making a huge row.
    EXPECT_EQ(LoadReportRow({1, -1, std::string(100000, 'c'), "what"}), "    1  " + std::string(100, 'c') + "...  what");
    frmLOAD_REPORT window;
    // The margin is 8 on each side: the list is 600 - 2 * 8 = 584 wide, and the button ends at 600
    // - 8 = 592 and 300 - 8 = 292. The last check keeps the list from running under the button.
    window.onResize(600, 300);
    EXPECT_EQ(window.List1.left(), 8);
    EXPECT_EQ(window.List1.width(), 584);
    EXPECT_EQ(window.Command1.left() + window.Command1.width(), 592);
    EXPECT_EQ(window.Command1.top() + window.Command1.height(), 292);
    EXPECT_LT(window.List1.top() + window.List1.height(), window.Command1.top());
}

}  // namespace
}  // namespace hc11::test
