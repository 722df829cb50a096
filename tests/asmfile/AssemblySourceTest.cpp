// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "asmfile/AssemblySource.h"
#include "asmfile/BusyPointer.h"
#include "asmfile/ProgramSave.h"
#include "textio/TextLineReader.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "tests/asmfile/AsmFileRig.h"
#include "tests/asmfile/ClickText.h"

namespace hc11::test {
namespace {

// Checks how a program goes out as assembler source and how that source comes back. The first test
// builds a program in memory, saves it under a name ending in .ASM, compares the bytes, then plans
// palette clicks from each line the text reader returns, so that writer and replay are held to the
// same text. The other tests cover the trimming of a single source line and the mouse pointer that
// turns while lines are worked through.
TEST(AssemblySource, SavedAsSourceAndReplayedTheSameWay) {
    ScratchFolder folder;
    ProgramRig program;
    const int loop = *program.symbols.addAddressLabel("LOOP");
    const int count = *program.symbols.addEquate(SymbolTables::EquateRowText("COUNT", 32));
    program.symbols.setEquateValue(count, 32);
    ProgramLines& lines = program.lines;
    lines.WriteInstructionLine(code::START, kRegNone, kModeNone, std::string(kStartLine), "", -1);
    lines.WriteInstructionLine(code::LABEL, kRegNone, kModeNone, "LOOP", "", loop);
    lines.WriteInstructionLine(code::EQU, kRegNone, kModeNone, "COUNT", "$20", count);
    lines.WriteInstructionLine(code::LDA, kRegA, kModeImmediate, "", "$10", -1);
    lines.WriteInstructionLine(code::LDA, kRegB, kModeIndexedY, "", "$10", -1);
    lines.WriteInstructionLine(code::PSHA, kRegX, kModeImmediate, "", "", -1);
    lines.WriteInstructionLine(code::BNE, kRegNone, kModeTarget, "", "LOOP", loop);
    lines.WriteInstructionLine(code::COMMENT, kRegNone, kModeNone, "*a comment that runs past column twenty-nine", "", -1);

    const std::string path = folder.file("TEST.ASM");
    int yields = 0;
    EXPECT_FALSE(SaveProgram(path, lines, program.symbols, [&] { ++yields; }));
    // The callback has to run once per instruction line, so the eight lines written above give
    // eight calls.
    EXPECT_EQ(yields, lines.count());
    const std::vector<std::string> source{
        "****START*****",
        "LOOP",
        "COUNT  EQU      $20",
        "       LDAA    #$10",
        "       LDAB     $10,Y",
        "       PSHX",
        "       BNE      LOOP",
        "*a comment that runs past col",
    };
    EXPECT_EQ(ReadBytes(path), CrLfLines(source));

    using Clicks = std::vector<std::string>;
    // Each row holds the clicks for one saved line in their required order: options come before
    // the command. The operand $20 turns into &h20 on the way, and a comment loses its first star,
    // so ****START***** comes back with three stars in front.
    const Clicks replay[] = {
        {"Command2(34) label=***START*****"},
        {"Command2(33) op=0 label=LOOP"},
        {"Option2(1)", "Option4(1)", "Command2(32) op=&h20 label=COUNT"},
        {"Option1(0)", "Option2(0)", "Option4(1)", "Command2(0) op=&h10 label="},
        {"Option1(1)", "Option2(4)", "Option4(1)", "Command2(0) op=&h10 label="},
        {"Option1(3)", "Option2(0)", "Option4(0)", "Command2(47) op= label="},
        {"Option2(1)", "Option4(0)", "Command2(30) op=LOOP label="},
        {"Command2(34) label=a comment that runs past col"},
    };
    TextLineReader in(path);
    std::string line;
    for (const Clicks& expected : replay) {
        ASSERT_TRUE(in.next(line));
        SCOPED_TRACE(line);
        EXPECT_EQ(PlanText(line), expected);
    }
    EXPECT_FALSE(in.next(line));
}

// A source line keeps 29 characters at most, so 28 x followed by yz lose only the z. Blanks at the
// end are dropped, but a tab stops the trimming: the last case loses the two blanks after its tab
// and keeps the two before it.
TEST(AssemblySource, ReadableColumnsOnly) {
    EXPECT_EQ(AssemblySourceLine(""), "");
    EXPECT_EQ(AssemblySourceLine("   "), "");
    EXPECT_EQ(AssemblySourceLine(std::string(28, 'x') + "yz"), std::string(28, 'x') + "y");
    EXPECT_EQ(AssemblySourceLine("\tLDAA  \t  "), "\tLDAA  \t");
}

TEST(BusyPointer, TurnsAQuarterStepALineAndComesBack) {
    Form window("frmCPU_68HC11");
    ScriptedPlatform platform;
    std::vector<MousePointer> shown;
    {
        // The inner block ends the object's life before the last check, because its destructor
        // puts the window's pointer back to Default.
        BusyPointer busy(window, platform);
        for (int line = 0; line < 5; ++line) {
            busy.step();
            shown.push_back(window.mousePointer());
        }
    }
    // Four shapes make a full turn, so the fifth step shows SizeNS again.
    EXPECT_EQ(shown, (std::vector<MousePointer>{MousePointer::SizeNS, MousePointer::SizeNESW, MousePointer::SizeWE,
                                                MousePointer::SizeNWSE, MousePointer::SizeNS}));
    EXPECT_EQ(platform.yields(), 5);
    EXPECT_EQ(window.mousePointer(), MousePointer::Default);
}

}  // namespace
}  // namespace hc11::test
