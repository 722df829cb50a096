// SPDX-License-Identifier: GPL-3.0-or-later
// Programs saved through the File menu in both layouts and read back unchanged.

#include <gtest/gtest.h>

#include "machine/Codes.h"
#include "tests/files/FilesRig.h"

namespace hc11::test {

namespace {

// Everything a program is: its lines, both tables and the columns behind them.
struct ProgramImage {
    // The texts shown in the program list and in the rows of the two tables; the vectors below run
    // parallel to them, so labelLines[i] belongs to labels[i], and equateValues[i] and
    // equateHex[i] to equates[i].
    std::vector<std::string> lines, labels, equates;
    std::vector<int> labelLines;
    std::vector<std::int32_t> equateValues;
    std::vector<bool> equateHex;
    // Compares the columns behind the rows too: a label whose text came back but which points at
    // another line makes two images differ.
    bool operator==(const ProgramImage&) const = default;
};

ProgramImage ImageOf(FilesRig& rig) {
    ProgramImage image{rig.lines(), rig.rows(kAddressLabels), rig.rows(kEquates), {}, {}, {}};
    const SymbolTables& symbols = rig.parts.symbols;
    for (int row = 0; row < symbols.rows(kAddressLabels); ++row) image.labelLines.push_back(symbols.labelLine(row));
    for (int row = 0; row < symbols.rows(kEquates); ++row) {
        image.equateValues.push_back(symbols.equateValue(row));
        image.equateHex.push_back(symbols.equateHex(row));
    }
    return image;
}

void LoopAndCount(FilesRig& rig) {
    SymbolTables& symbols = rig.parts.symbols;
    symbols.setLabelLine(*symbols.addAddressLabel("LOOP"), 0);
    const int count = *symbols.addEquate(SymbolTables::EquateRowText("COUNT", 32));
    symbols.setEquateValue(count, 32);
    // The equate is written as $20, so its row is marked hexadecimal; 32 in the table is the same
    // value.
    symbols.setEquateHex(count, true);
    rig.addLine(code::LABEL, kRegNone, kModeNone, "", 0, "LOOP");
    rig.addLine(code::EQU, kRegNone, kModeNone, "$20", count, "COUNT");
}

TEST(RoundTrip, AnEmptyProgramIsFourLines) {
    FilesRig rig;
    const std::string path = rig.folder.file("EMPTY.A11");
    rig.saveAs(path);
    EXPECT_EQ(ReadBytes(path), CrLfLines({"   ", "===", "   ", "==="}));
    FilesRig back;
    // A line already there shows that the reading replaces the program; with an empty rig, a
    // reading that did nothing would pass too.
    back.addLine(code::NOP);
    back.openAsNew(path);
    EXPECT_EQ(ImageOf(back), ProgramImage{});
}

TEST(RoundTrip, LoopAndCountInBothLayouts) {
    FilesRig rig;
    LoopAndCount(rig);
    const ProgramImage program = ImageOf(rig);
    // The extension picks the layout. The source layout carries no table rows, so reading it has
    // to build both tables again from the two lines.
    const struct {
        const char* name;
        std::string bytes;
    } layouts[] = {
        {"TEST.A11", ReadBytes(DataFile("loop_count.a11"))},
        {"TEST.ASM", CrLfLines({"LOOP", "COUNT  EQU      $20"})},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::string path = rig.folder.file(layout.name);
        rig.saveAs(path);
        // The bytes are checked before reading back, since a mistake made alike in writing and
        // reading would cancel out in the image.
        EXPECT_EQ(ReadBytes(path), layout.bytes);
        EXPECT_FALSE(rig.parts.lines.modified());
        FilesRig back;
        back.openAsNew(path);
        EXPECT_EQ(ImageOf(back), program);
        EXPECT_EQ(back.form.caption(), path);
    }
}

// A program entered by replaying a source of every line kind (stack instructions of X and
// Y, names of both tables, indexed and direct operands, branches to labels, comments)
// comes back the same from either layout.
TEST(RoundTrip, AReplayedProgramSurvivesBothLayouts) {
    FilesRig rig;
    // Reading a source carries out its lines: LDAB $20,X reads address $10 + $20 = $30, and PSHX
    // with PSHY push four bytes down from $1EF.
    rig.setReg(kRegX, 0x10);
    rig.setReg(kRegSP, 0x1EF);
    rig.openAsNew(rig.file("KINDS.ASM", {
        "*round trip", "        START", "        LDAA  #$10", "LOOP    LDAB  $20,X", "COUNT   EQU   $20",
        "LIMIT   EQU   300", "        STAA  COUNT", "        LDX   #LIMIT", "        PSHX", "        PSHY",
        "        PULX", "        PULY", "        INCA", "        BNE   LOOP", "        STOP",
    }));
    const ProgramImage program = ImageOf(rig);
    // Fifteen source lines make sixteen, because "LOOP    LDAB" writes a label line and an
    // instruction line. Stopping here keeps a shortened program from being compared with itself.
    ASSERT_EQ(program.lines.size(), 16u);
    // KINDS2 keeps the save apart from KINDS.ASM, the source read above, which would otherwise be
    // there to read even if nothing had been saved.
    for (const char* name : {"KINDS.A11", "KINDS2.ASM"}) {
        SCOPED_TRACE(name);
        const std::string path = rig.folder.file(name);
        rig.saveAs(path);
        FilesRig back;
        // The source layout is replayed again here, so this rig needs the same index and stack.
        back.setReg(kRegX, 0x10);
        back.setReg(kRegSP, 0x1EF);
        back.openAsNew(path);
        EXPECT_EQ(ImageOf(back), program);
    }
}

}  // namespace
}  // namespace hc11::test
