// SPDX-License-Identifier: GPL-3.0-or-later
// Assembly source files read through the File menu: each line replayed through the palette,
// the purges, and what the window shows afterwards.

#include <gtest/gtest.h>

#include "machine/Codes.h"
#include "tests/files/FilesRig.h"
#include "tests/support/BoxDescription.h"

namespace hc11::test {
namespace {

const std::vector<std::string> kEveryKind{
    "*every kind of line",
    "        LDAA  #$10",
    "LOOP    LDAB  0,X",
    "COUNT   EQU   $20",
    "BASE    EQU   64",
    "        STAA  BASE",
    "        LDAA  0,x",
    "        PSHX",
    "        PULY",
    "        RORA",
    "; a semicolon line",
    "",
    "NEXT",
    "        BNE   LOOP",
    "*a long comment that runs on past column thirty",
};

const std::vector<std::string> kEveryKindLines{
    "*every kind of line",
    "       LDAA    #$10          0    0    0   -1 ",
    "LOOP                         33  -1   -1    0 ",
    "       LDAB     $00,X        0    3    1   -1 ",
    "COUNT  EQU      $20          32  -1   -1    0 ",
    "BASE   EQU      64           32  -1   -1    1 ",
    "       STAA     BASE         1    1    0    1 ",
    "       LDAA     $00          0    1    0   -1 ",
    "       PSHX                  47  -1    4   -1 ",
    "       PULY                  48  -1    5   -1 ",
    "NEXT                         33  -1   -1    1 ",
    "       BNE      LOOP         30   5   -1    0 ",
    "*a long comment that runs on p",
};

// Index and stack inside the RAM, so the replayed accesses need no message.
void KeepAccessesInRam(FilesRig& rig) {
    rig.setReg(kRegX, 0x10);
    rig.setReg(kRegSP, 0x1EF);
}

TEST(SourceReading, EveryLineKindIsEnteredAsThePaletteWould) {
    FilesRig rig;
    KeepAccessesInRam(rig);
    rig.setRam(0x10, 0x77);
    rig.parts.lines.setModified(true);
    const std::string path = rig.file("KINDS.ASM", kEveryKind);
    std::vector<bool> loadingAtYields;
    for (int i = 1; i <= 20; ++i) rig.platform.atYield(i, [&] { loadingAtYields.push_back(rig.parts.presets.loading); });

    rig.openAsNew(path);

    EXPECT_EQ(rig.lines(), kEveryKindLines);
    EXPECT_EQ(rig.rows(kAddressLabels), (std::vector<std::string>{"LOOP", "NEXT"}));
    EXPECT_EQ(rig.rows(kEquates), (std::vector<std::string>{"COUNT   20", "BASE    40"}));
    const SymbolTables& symbols = rig.parts.symbols;
    EXPECT_EQ(symbols.labelLine(0), 2);
    EXPECT_EQ(symbols.labelLine(1), 10);
    EXPECT_EQ(symbols.equateValue(0), 32);
    EXPECT_EQ(symbols.equateValue(1), 64);
    EXPECT_TRUE(symbols.equateHex(0));
    EXPECT_FALSE(symbols.equateHex(1));
    // Every instruction was carried out on the way.
    EXPECT_EQ(rig.machine().reg(kRegB), 0x77);
    EXPECT_EQ(rig.machine().reg(kRegA), 0);
    // The options show the last replayed line's; the window the file.
    EXPECT_EQ(rig.parts.palette.currentMode(), kModeDirect);
    EXPECT_TRUE(rig.parts.palette.useLabels());
    EXPECT_EQ(rig.form.caption(), path);
    EXPECT_EQ(rig.parts.state.currentFileName, path);
    EXPECT_FALSE(rig.parts.lines.modified());
    EXPECT_EQ(rig.form.mousePointer(), MousePointer::Default);
    // One turn of the pointer a line, with the loading flag set; cleared at the end.
    EXPECT_EQ(loadingAtYields, std::vector<bool>(kEveryKind.size(), true));
    EXPECT_FALSE(rig.parts.presets.loading);
    EXPECT_EQ(rig.platform.shown().size(), 1u);  // the Open dialog alone
}

// A replayed store that names an equate is given the equate's row by the purge, so it stores
// at the equate's address when it runs.
TEST(SourceReading, StoreNamingAnEquateRunsAtItsAddress) {
    FilesRig rig;
    rig.openAsNew(rig.file("STORE.ASM", {"BASE    EQU   $40", "        STAA  BASE", "        STX   BASE"}));
    ASSERT_EQ(rig.lines().size(), 3u);
    rig.setReg(kRegA, 0x5A);
    rig.setReg(kRegX, 0x1234);
    for (int line : {1, 2}) {
        rig.parts.InstructionList.setListIndex(line);
        const LineFields& f = rig.parts.lines.fields(line);
        EXPECT_EQ(f.symbol, 0);
        rig.execute(f.code, f.reg, f.mode, f.operandValue, f.operandText, f.symbol);
        if (line == 1) {
            EXPECT_EQ(rig.machine().ram(0x40), 0x5A);
        }
    }
    EXPECT_EQ(rig.machine().ram(0x40), 0x12);
    EXPECT_EQ(rig.machine().ram(0x41), 0x34);
}

TEST(SourceReading, PassOnlyCarriesOutWithoutRecording) {
    for (bool switchOn : {true, false}) {
        SCOPED_TRACE(switchOn ? "write switch on" : "write switch off");
        FilesRig rig;
        rig.addLine(code::NOP);
        rig.parts.lines.setWriteSwitch(switchOn);
        const std::string caption = rig.parts.menu("mnuInstrnListWrite").caption();
        const std::vector<std::string> before = rig.lines();
        rig.openPassOnly(rig.file("PASS.ASM", {"        LDAA  #$21", "        STAA  $30", "LOOP    LDAB  #7",
                                               "COUNT   EQU   5", "        BNE   LOOP"}));
        EXPECT_EQ(rig.machine().ram(0x30), 0x21);
        EXPECT_EQ(rig.machine().reg(kRegB), 7);
        EXPECT_EQ(rig.lines(), before);
        // The names it defined were usable during the pass; the purge deleted them again.
        EXPECT_TRUE(rig.rows(kAddressLabels).empty());
        EXPECT_TRUE(rig.rows(kEquates).empty());
        EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), caption);
    }
}

TEST(SourceReading, PassOnlyStillAppendsAProgramFile) {
    FilesRig rig;
    rig.parts.lines.setWriteSwitch(true);
    rig.openPassOnly(DataFile("loop_count.a11"));
    EXPECT_EQ(rig.lines().size(), 2u);
    EXPECT_EQ(rig.rows(kAddressLabels), std::vector<std::string>{"LOOP"});
    EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), kWriteSwitchOnCaption);
}

// Appending keeps what the program held and recalculates the labels for their new lines.
TEST(SourceReading, AppendAddsToTheProgramAndRecalculatesTheLabels) {
    FilesRig rig;
    rig.addLine(code::NOP);
    rig.parts.lines.setWriteSwitch(false);
    rig.openAppend(DataFile("loop_count.a11"));
    ASSERT_EQ(rig.lines().size(), 3u);
    EXPECT_EQ(rig.parts.symbols.labelLine(0), 1);
    EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), kWriteSwitchOffCaption);
}

// A read clears the modified flag only when the program is now the file's alone: lines
// added to a program, or a pass over a changed one, leave something to save.
TEST(SourceReading, ModifiedUnlessTheProgramIsTheFilesAlone) {
    const std::vector<std::string> oneLine{"   ", "===", "   ", "===", "       NOP                   81  -1   -1   -1 "};
    const struct {
        const char* name;
        bool programBefore;
        bool modifiedBefore;
        void (FilesRig::*open)(std::optional<std::string>);
        bool modifiedAfter;
    } cases[] = {
        {"append to nothing", false, false, &FilesRig::openAppend, false},
        {"append to a saved program", true, false, &FilesRig::openAppend, true},
        {"open as new over a changed program", true, true, &FilesRig::openAsNew, false},
        {"pass over a saved program", true, false, &FilesRig::openPassOnly, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilesRig rig;
        if (c.programBefore) rig.addLine(code::NOP);
        rig.parts.lines.setModified(c.modifiedBefore);
        (rig.*c.open)(rig.file("ONE.A11", oneLine));
        EXPECT_EQ(rig.parts.lines.modified(), c.modifiedAfter);
    }
    FilesRig changed;
    changed.addLine(code::NOP);
    changed.openPassOnly(changed.file("PASS.ASM", {"        LDAA  #1"}));
    EXPECT_EQ(changed.lines().size(), 1u);
    EXPECT_TRUE(changed.parts.lines.modified());
}

TEST(SourceReading, ACancelledDialogChangesNothing) {
    using Open = void (FilesRig::*)(std::optional<std::string>);
    for (Open open : {&FilesRig::openAsNew, &FilesRig::openPassOnly, &FilesRig::openAppend}) {
        FilesRig rig;
        rig.addLine(code::NOP);
        rig.parts.state.currentFileName = "KEPT.A11";
        rig.form.setCaption("KEPT.A11");
        rig.parts.lines.setWriteSwitch(false);
        (rig.*open)(std::nullopt);
        EXPECT_EQ(rig.lines().size(), 1u);
        EXPECT_EQ(rig.parts.state.currentFileName, "KEPT.A11");
        EXPECT_EQ(rig.form.caption(), "KEPT.A11");
        EXPECT_TRUE(rig.parts.lines.modified());
        EXPECT_EQ(rig.parts.menu("mnuInstrnListWrite").caption(), kWriteSwitchOffCaption);
    }
}

TEST(SourceReading, AFileThatCannotBeReadIsReported) {
    FilesRig rig;
    std::filesystem::create_directory(rig.folder.path() / "FOLDER.ASM");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {rig.folder.file("MISSING.A11"), "the file does not exist"},
        {rig.folder.file("FOLDER.ASM"), "it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        rig.platform.clearShown();
        rig.form.setCaption("68HC11 CPU");
        rig.parts.state.currentFileName = "KEPT.A11";
        EXPECT_FALSE(rig.parts.fileMenu.openAsNew(c.path));
        ASSERT_EQ(rig.platform.shown().size(), 1u);
        EXPECT_EQ(Describe(rig.platform.shown()[0]),
                  Describe("Could not read the file " + c.path + "\n" + c.reason + ".", "Error", MsgIcon::Exclamation,
                           MsgButtons::OK));
        EXPECT_EQ(rig.parts.state.currentFileName, "KEPT.A11");  // not the file that could not be read
        EXPECT_EQ(rig.form.caption(), "68HC11 CPU");
        EXPECT_FALSE(rig.parts.presets.loading);
    }
}

// The 101st label or equate is the last a table holds: the 102nd stops the reading at its
// line, what was read so far stays, and the load report says where the reading stopped.
TEST(SourceReading, AFullTableStopsTheReadingAtItsLine) {
    struct Case {
        SymbolTable table;
        std::string line;  // with a name to number
        int linesEach;     // instruction lines each source line writes
        std::string message;
        std::string reported;
    };
    const Case cases[] = {
        {kAddressLabels, "L#     LDAA  #1", 2, "The address label table is full (101 entries). The name was not added.",
         "the address label table is full (101 entries): the name was not added, the reading stopped here and the "
         "lines after this one were not read"},
        {kEquates, "E#     EQU   $10", 1, "The equates table is full (101 entries). The name was not added.",
         "the equates table is full (101 entries): the name was not added, the reading stopped here and the lines "
         "after this one were not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        FilesRig rig;
        std::vector<std::string> source;
        for (int i = 0; i < kSymbolTableRows + 1; ++i) {
            std::string line = c.line;
            source.push_back(line.replace(line.find('#'), 1, std::to_string(i)));
        }
        source.push_back("        LDAB  #9");
        rig.setReg(kRegB, 0x55);
        rig.openAsNew(rig.file("FULL.ASM", source));
        EXPECT_EQ(rig.rows(c.table).size(), static_cast<std::size_t>(kSymbolTableRows));
        EXPECT_EQ(rig.lines().size(), static_cast<std::size_t>(c.linesEach * kSymbolTableRows));
        EXPECT_EQ(rig.machine().reg(kRegB), 0x55);
        EXPECT_EQ(rig.platform.shownTexts().back(), c.message);
        EXPECT_FALSE(rig.parts.presets.loading);
        EXPECT_TRUE(rig.parts.lines.modified());
        EXPECT_EQ(rig.form.mousePointer(), MousePointer::Default);
        const LoadReport& report = rig.parts.loadReports.last();
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report.back().sourceLine, kSymbolTableRows + 1);
        EXPECT_EQ(report.back().sourceText, source[kSymbolTableRows]);
        EXPECT_EQ(report.back().what, c.reported);
    }
}

// The one question a replay still asks: a branch to a numeric target waits for the user to
// pick the line, then the reading goes on.
TEST(SourceReading, ANumericBranchTargetWaitsForTheUsersPick) {
    FilesRig rig;
    rig.parts.InstructionList.setVisible(true);
    rig.platform.onMessage("Select line from instructions", [&] { rig.parts.InstructionList.userPressed(0); });
    rig.openAsNew(rig.file("PICK.ASM", {"LOOP    LDAA  #1", "        BNE   3", "        LDAB  #2"}));
    EXPECT_EQ(rig.lines(), (std::vector<std::string>{
                               "LOOP                         33  -1   -1    0 ",
                               "       LDAA    #$01          0    0    0   -1 ",
                               "       BNE      $fd          30   5   -1   -1 ",
                               "       LDAB    #$02          0    0    1   -1 ",
                           }));
    EXPECT_EQ(rig.machine().reg(kRegB), 2);
}

// Menu clicks run between the lines of a replay; another file is not opened into it.
TEST(SourceReading, NoFileIsOpenedInsideAReplay) {
    FilesRig rig;
    const std::string other = rig.file("OTHER.ASM", {"        LDAB  #9"});
    rig.platform.atYield(1, [&] {
        rig.openAsNew(other);
        rig.openAppend(other);
        rig.openPassOnly(other);
    });
    rig.openAsNew(rig.file("LONG.ASM", {"        LDAA  #1", "        LDAA  #2"}));
    EXPECT_EQ(rig.lines().size(), 2u);
    EXPECT_EQ(rig.platform.shown().size(), 1u);  // the first Open dialog alone
    EXPECT_EQ(rig.parts.state.currentFileName, rig.folder.file("LONG.ASM"));
}

// The application ending while a long file is read stops the reading.
TEST(SourceReading, ClosingStopsTheReading) {
    FilesRig rig;
    rig.platform.atYield(2, [&] { rig.parts.state.closing = true; });
    rig.openAsNew(rig.file("LONG.ASM", {"        LDAA  #1", "        LDAA  #2", "        LDAA  #3"}));
    EXPECT_EQ(rig.lines().size(), 1u);
    EXPECT_FALSE(rig.parts.presets.loading);
}

}  // namespace
}  // namespace hc11::test
