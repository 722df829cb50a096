// SPDX-License-Identifier: GPL-3.0-or-later
// The import through the File menu: each rule's fixture imported and run, checked by the
// registers, the RAM at its variables' equates and the load report; a whole program run as
// its author meant; and the menu item's dialog, message and saving.

#include <gtest/gtest.h>

#include "asmfile/FileNames.h"
#include "machine/Codes.h"
#include "tests/files/ReportFixtures.h"
#include "tests/support/CodePrinting.h"
#include "tests/support/BoxDescription.h"

namespace hc11::test {
namespace {

const std::string kCodeOrg = " of program lines left out: lines have no address";
const std::string kAddd = "ADDD became ADDB then ADCA: Z then tells only whether the high byte is 0";
const std::string kSubd = "SUBD became SUBB then SBCA: Z then tells only whether the high byte is 0";
const std::string kRegisterBlock = " is in the register block ($1000-$103f), which is not simulated; kept as a comment";

std::string CountsMessage(int translated, int untranslated, bool report) {
    std::string text = std::to_string(translated) + (translated == 1 ? " line" : " lines") + " translated, " +
                       std::to_string(untranslated) + " could not be translated.";
    if (untranslated > 0) text += "\nThose stay in the program as comments starting \"*!\".";
    if (report) text += "\nThe load report shows every change, line by line.";
    return Describe(text, "Import", MsgIcon::Information, MsgButtons::OK);
}

// Imports through the menu, checks the closing message, then runs from the first line.
void ImportAndRun(FilesRig& rig, const std::string& path, int translated, int untranslated) {
    rig.importSource(path);
    ASSERT_FALSE(rig.platform.shown().empty());
    EXPECT_EQ(Describe(rig.platform.shown().back()),
              CountsMessage(translated, untranslated, !rig.parts.loadReports.last().empty()));
    rig.platform.clearShown();
    rig.parts.runMenu.mnuRunFrmStrt_Click();
    EXPECT_EQ(rig.platform.shownTexts(), std::vector<std::string>{"Done"}) << "the run needed no box but its end";
}

struct ImportCase {
    const char* fixture;
    std::vector<std::pair<Register, int>> registers;                // register, value
    std::vector<std::pair<std::string, std::vector<int>>> equates;  // the RAM at the equate's address
    std::vector<std::pair<int, int>> ram;                           // address, value
    std::vector<Finding> findings;
    int translated;
    int untranslated;
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.fixture; }

class ImportRule : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportRule, RunsAsTheAuthorMeant) {
    const ImportCase& c = GetParam();
    FilesRig rig;
    const std::string file = std::string(c.fixture) + ".asm";
    ImportAndRun(rig, ReportFixture(file), c.translated, c.untranslated);
    for (const auto& [reg, value] : c.registers) EXPECT_EQ(rig.machine().reg(reg), value) << "register " << reg;
    for (const auto& [name, bytes] : c.equates) EXPECT_EQ(RamAtEquate(rig, name, bytes.size()), bytes) << name;
    for (const auto& [address, value] : c.ram) EXPECT_EQ(rig.machine().ram(address), value) << address;
    const LoadReport& report = rig.parts.loadReports.last();
    EXPECT_EQ(Findings(report), c.findings);
    ExpectQuotedLines(report, FixtureLines(file));
}

const ImportCase kImports[] = {
    // The reader's rules: what the import makes of them.
    {"skipped", {{kRegA, 8}, {kRegB, 0}}, {{"COUNT", {7}}}, {}, {{6, kAddd, 6}}, 7, 0},
    {"cut", {{kRegA, 0x41}}, {}, {{0x10, 0x41}}, {}, 3, 0},
    {"names",
     {{kRegA, 2}},
     {{"COUNTE", {1}}, {"COUNT1", {2}}},
     {},
     {{1, "name COUNTER1 written as COUNTE (longer than 6 characters)", 0},
      {2, "name COUNTER2 written as COUNT1 (longer than 6 characters; COUNTE is taken by COUNTER1)", 1}},
     6,
     0},
    {"lowercase", {{kRegX, 0x30}, {kRegA, 0x5A}, {kRegB, 0x5A}}, {{"TABLE", {0, 0x5A}}}, {}, {}, 5, 0},
    {"org",
     {{kRegA, 0x11}, {kRegB, 0x22}},
     {{"DATA", {0x11}}},
     {},
     {{1, "ORG $C000 lies outside the RAM: its data placed at $0000", -1}, {3, "ORG $E000" + kCodeOrg, -1}},
     5,
     0},
    {"unresolved",
     {{kRegA, 5}},
     {{"LIMIT", {0}}},
     {{0x40, 5}},
     {{3, "LIMT is not defined; kept as a comment", 2}, {4, "AGAIN is not defined; kept as a comment", 3}},
     3,
     2},
    {"beyond",
     {{kRegA, 0x33}},
     {},
     {{0x150, 0x33}},
     {{4, "address $1004" + kRegisterBlock, 3},
      {5, "address $1004" + kRegisterBlock, 4},
      {6, "a word at $01ff would reach past the RAM ($0000-$01ff); kept as a comment", 5}},
     3,
     3},
    // The import's own rules.
    {"reserve",
     {{kRegD, 0x3456}},
     {{"FIRST", {0x12}}, {"PAIR", {0x34, 0x56}}},
     {},
     {{4, "ORG $C000" + kCodeOrg, -1}},
     8,
     0},
    {"data",
     {{kRegA, 0x20}, {kRegB, 'H'}, {kRegX, 0xABCD}},
     {{"BYTES", {0x10, 0x20}}, {"WORD", {0xAB, 0xCD}}, {"NAME", {'H', 'i'}}, {"BYTEP1", {0x20}}},
     {},
     {{4, "\"BYTES+1\" became the equate BYTEP1 = $01", 11}},
     6,
     0},
    {"placed",
     {{kRegA, 3}, {kRegX, 0}},
     {{"TABLE", {1, 2, 3}}},
     {},
     {{1, "ORG $D000 lies outside the RAM: its data placed at $0000-$0002", -1}, {3, "ORG $E000" + kCodeOrg, -1}},
     5,
     0},
    {"offsets",
     {{kRegA, 2}, {kRegB, 1}},
     {{"VALUE", {1, 2}}, {"VALUP1", {2}}},
     {},
     {{4, "\"VALUE+1\" became the equate VALUP1 = $01", 4}},
     5,
     0},
    {"chars", {{kRegA, 'A'}, {kRegB, 'z'}}, {}, {}, {}, 3, 0},
    {"pairs", {{kRegD, 0x0100}}, {{"SUM", {0x02, 0x00}}}, {}, {{3, kAddd, 2}, {5, kSubd, 5}}, 5, 0},
    // The run ends at the STOP that BRA * became, before the line after it.
    {"ends", {{kRegA, 4}}, {}, {}, {{5, "BRA * became STOP", 5}}, 7, 0},
    {"untranslatable",
     {{kRegA, 3}, {kRegB, 4}},
     {},
     {},
     {{2, "SWI needs interrupts, which the simulator does not have; kept as a comment", 1},
      {3, "BRCLR is not implemented in the simulator; kept as a comment", 2},
      {4, "address $1000" + kRegisterBlock, 3}},
     2,
     3},
};

INSTANTIATE_TEST_SUITE_P(Rules, ImportRule, ::testing::ValuesIn(kImports),
                         [](const ::testing::TestParamInfo<ImportCase>& info) { return info.param.fixture; });

// Variables, a string table, a subroutine and BRA *: the sum of the word lengths and the
// count of the letter E, shown on the LEDs.
TEST(ImportProgram, RunsAndGivesWhatItsAuthorMeant) {
    FilesRig rig;
    ImportAndRun(rig, ReportFixture("words.asm"), 43, 0);
    EXPECT_EQ(RamAtEquate(rig, "TOTAL", 2), (std::vector<int>{0x00, 5 + 5 + 6}));
    EXPECT_EQ(RamAtEquate(rig, "ECOUNT", 1), std::vector<int>{2 + 2 + 3});
    EXPECT_EQ(RamAtEquate(rig, "LEDS", 1), std::vector<int>{7});
    EXPECT_EQ(rig.parts.ports.ledPattern(), "00000111");
    EXPECT_EQ(rig.machine().reg(kRegA), 7);
    EXPECT_EQ(rig.machine().reg(kRegSP), 0x1EF);  // every call returned
    EXPECT_EQ(rig.parts.lines.line(rig.parts.lines.selected() - 1), "****STOP******");
    EXPECT_EQ(Findings(rig.parts.loadReports.last()),
              (std::vector<Finding>{
                  {9, "ORG $C000" + kCodeOrg, -1},
                  {20, "\"LEDS\" is $01f3, above $ff: written as the number, which reads as extended", 44},
                  {21, "BRA * became STOP", 45},
                  {36, "\"TOTAL+1\" became the equate TOTAP1 = $01", 63},
                  {36, kAddd, 63},
              }));
    // The report's lines are the instructions its source lines became.
    EXPECT_EQ(rig.lines()[44].substr(0, 20), "       STAA     $01f");
    EXPECT_EQ(rig.lines()[63].substr(0, 20), "       ADDB     TOTA");
}

// A question asked while the translation is replayed names the source line it comes from.
TEST(ImportProgram, EachTranslatedLineKnowsItsSourceLine) {
    FilesRig rig;
    rig.importSource(ReportFixture("words.asm"));
    const ProgramImport& importer = rig.parts.fileMenu.importer;
    EXPECT_EQ(importer.sourceLineOf(1), 1);
    EXPECT_EQ(importer.sourceLineOf(6), 3);    // LEDS EQU
    EXPECT_EQ(importer.sourceLineOf(10), 36);  // TOTAP1 EQU, made for the ADDD
    EXPECT_EQ(importer.sourceLineOf(0), 0);
    EXPECT_EQ(importer.sourceLineOf(1000), 0);
}

// The imported program is one of the simulator's own: saved in either layout and read back,
// it is the same program, and it still runs.
TEST(ImportProgram, SavesInEitherLayoutAndReadsBack) {
    for (const char* name : {"WORDS.A11", "WORDS.ASM"}) {
        SCOPED_TRACE(name);
        FilesRig rig;
        rig.importSource(ReportFixture("words.asm"));
        const std::vector<std::string> lines = rig.lines();
        const std::vector<std::string> labels = rig.rows(kAddressLabels);
        const std::vector<std::string> equates = rig.rows(kEquates);
        const std::string path = rig.folder.file(name);
        rig.saveAs(path);
        ASSERT_FALSE(rig.parts.lines.modified());

        FilesRig again;
        again.openAsNew(path);
        // Assembly source keeps 29 characters of a line, so a comment of 30 loses its last.
        std::vector<std::string> expected = lines;
        if (!ReadsAsProgramFile(path)) {
            for (std::string& line : expected)
                if (line.starts_with('*')) line = line.substr(0, 29);
        }
        EXPECT_EQ(again.lines(), expected);
        EXPECT_EQ(again.rows(kAddressLabels), labels);
        EXPECT_EQ(again.rows(kEquates), equates);
        if (!ReadsAsProgramFile(path)) {
            EXPECT_TRUE(again.parts.loadReports.last().empty()) << "a saved source reads as its author meant";
        }
        again.platform.clearShown();
        again.parts.runMenu.mnuRunFrmStrt_Click();
        EXPECT_EQ(RamAtEquate(again, "ECOUNT", 1), std::vector<int>{7});
    }
}

// ---------------------------------------------------------------------------
// The menu item.

TEST(ImportMenu, TheItemStandsAfterOpenAndAppend) {
    FilesRig rig;
    const MenuItem& file = *rig.parts.menus.bar.front();
    std::vector<std::string> names;
    for (const MenuItem* item : file.children()) names.push_back(item->name());
    const auto at = std::find(names.begin(), names.end(), "mnuFileImport");
    ASSERT_NE(at, names.end());
    EXPECT_EQ(*(at - 1), "mnuFileOpenAppend");
    const MenuItem& item = rig.parts.menu("mnuFileImport");
    EXPECT_EQ(item.caption(), "&Import Assembly Source...");
    EXPECT_TRUE(item.visible());
    EXPECT_TRUE(item.enabled());
}

TEST(ImportMenu, ANewProgramThatSaveAsksANameFor) {
    FilesRig rig;
    rig.addLine(code::NOP);
    const std::string path = rig.file("one.s", {" NOP"});
    rig.parts.state.currentFileName = "OLD.A11";
    rig.importSource(path);
    ASSERT_GE(rig.platform.shown().size(), 2u);
    const ShownBox& dialog = rig.platform.shown().front();
    EXPECT_EQ(dialog.kind, ShownBox::Kind::Open);
    EXPECT_EQ(dialog.text, std::string(kImportFileFilter));
    EXPECT_EQ(Describe(rig.platform.shown().back()), CountsMessage(1, 0, false));
    EXPECT_EQ(rig.lines(), std::vector<std::string>{"       NOP                   81  -1   -1   -1 "});
    EXPECT_EQ(rig.form.caption(), path);
    EXPECT_EQ(rig.parts.state.currentFileName, "");
    EXPECT_TRUE(rig.parts.lines.modified());
    EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), kWriteSwitchOnCaption);

    // Save asks for a name: the imported source is never written over.
    rig.platform.clearShown();
    rig.platform.answerSave(std::nullopt);
    rig.parts.fileMenu.mnuFileSave_Click();
    ASSERT_EQ(rig.platform.shown().size(), 1u);
    EXPECT_EQ(rig.platform.shown().front().kind, ShownBox::Kind::Save);
    EXPECT_EQ(ReadBytes(path), " NOP\r\n");
}

TEST(ImportMenu, ACancelledDialogOrAnUnreadableFileKeepsTheProgram) {
    FilesRig rig;
    rig.addLine(code::NOP);
    rig.form.setCaption("KEPT.A11");
    rig.importSource(std::nullopt);
    EXPECT_EQ(rig.lines().size(), 1u);
    EXPECT_EQ(rig.platform.shown().size(), 1u);  // the dialog alone

    rig.platform.clearShown();
    rig.importSource(rig.folder.file("missing.asm"));
    EXPECT_EQ(rig.lines().size(), 1u);
    EXPECT_EQ(rig.form.caption(), "KEPT.A11");
    ASSERT_EQ(rig.platform.shown().size(), 2u);
    EXPECT_EQ(rig.platform.shown().back().icon, MsgIcon::Exclamation);
    EXPECT_NE(rig.platform.shown().back().text.find("missing.asm"), std::string::npos);
}

// An import is not started while a file is being replayed.
TEST(ImportMenu, NotDuringAReplay) {
    FilesRig rig;
    rig.parts.presets.loading = true;
    EXPECT_FALSE(rig.parts.fileMenu.importSource(ReportFixture("ends.asm")));
    rig.parts.fileMenu.mnuFileImport_Click();
    EXPECT_TRUE(rig.platform.shown().empty());
    EXPECT_TRUE(rig.lines().empty());
}

}  // namespace
}  // namespace hc11::test
