// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/DuplicateLabelList.h"

#include "bench/WindowSide.h"
#include "machine/InstructionSet.h"
#include "program/InstructionLine.h"

namespace hc11::bench {

namespace {
constexpr int kLabelNames = 50;  // each name opens every fiftieth block of ten lines
constexpr int kEquateNames = 20;
}  // namespace

// Holds only when each name has been used at least once, which takes 50 blocks. With the 20 equate
// lines in front, WriteDuplicateLabelList needs a lineCount of 511 or more for that.
int DuplicateLabelList::duplicates() const { return labelLines - kLabelNames; }

// Whole blocks are written, so the list can end up to nine lines past lineCount. For 1,000 it
// holds 20 equate lines and 98 blocks, exactly 1,000 lines with 48 duplicates.
DuplicateLabelList WriteDuplicateLabelList(frmCPU_68HC11& form, int lineCount) {
    MainWindowParts& parts = bench::WindowSide::of(form);
    parts.lines.removeAllLines();
    parts.Labels[IndexOf(kAddressLabels)].clear();
    parts.Labels[IndexOf(kEquates)].clear();
    for (int e = 0; e < kEquateNames; ++e) {
        const std::string name = "V" + std::to_string(e);
        parts.symbols.addEquate(SymbolTables::EquateRowText(name, 0x40 + e));
        parts.symbols.setEquateValue(e, 0x40 + e);
        parts.InstructionList.addItem(FormatInstructionLine(code::EQU, kRegNone, kModeNone, name, "$" + Num2HexStr(0x40 + e, 8), e));
    }
    // All names are entered before any label line exists, into a cleared table, so L7 is in row 7
    // and the lines below can use the name's number as its row.
    for (int l = 0; l < kLabelNames; ++l) parts.symbols.addAddressLabel("L" + std::to_string(l));
    ListBox& box = parts.InstructionList;
    int block = 0;
    for (; box.listCount() < lineCount; ++block) {
        const int label = block % kLabelNames;
        const std::string name = "L" + std::to_string(label);
        if (block < kLabelNames) parts.symbols.setLabelLine(label, box.listCount());
        box.addItem(FormatInstructionLine(code::LABEL, kRegNone, kModeNone, name, "", label));
        const int equate = block % kEquateNames;
        box.addItem(FormatInstructionLine(code::LDA, kRegA, kModeImmediate, "", "V" + std::to_string(equate), equate));
        box.addItem(FormatInstructionLine(code::STA, kRegA, kModeDirect, "", "$40", -1));
        box.addItem(FormatInstructionLine(code::INC, kRegA, kModeImmediate, "", "", -1));
        box.addItem(FormatInstructionLine(code::CMP, kRegA, kModeImmediate, "", "$10", -1));
        box.addItem(FormatInstructionLine(code::LDA, kRegB, kModeImmediate, "", "$00", -1));
        box.addItem(FormatInstructionLine(code::STA, kRegB, kModeDirect, "", "V3", 3));
        box.addItem(FormatInstructionLine(code::DEC, kRegB, kModeImmediate, "", "", -1));
        box.addItem(FormatInstructionLine(code::NOP, kRegNone, kModeNone, "", "", -1));
        // The branch names its own block's label, so from block 50 on it refers to a name that
        // several label lines share.
        box.addItem(FormatInstructionLine(code::BNE, kRegNone, kModeTarget, "", name, label));
    }
    parts.lines.setModified(false);
    // block has counted one label line per pass of the loop; the line count includes the equate
    // lines.
    return DuplicateLabelList{block, parts.lines.count()};
}

std::string RebuildFault(const frmCPU_68HC11& form, const DuplicateLabelList& list, long long questions,
                         bool deleted) {
    const MainWindowParts& parts = bench::WindowSide::of(form);
    if (questions != list.duplicates()) return "the rebuild did not ask about every duplicate label line once";
    // Deleting takes away only the duplicate label lines, not the nine lines after each: 1,000
    // lines with 48 duplicates become 952.
    const int expected = deleted ? list.linesBefore - list.duplicates() : list.linesBefore;
    if (parts.lines.count() != expected) return "the list has the wrong number of lines";
    // The row counts are the same whether duplicates were deleted or kept, because a duplicate
    // adds no name of its own.
    if (parts.symbols.rows(kAddressLabels) != kLabelNames) return "the address label table has the wrong rows";
    if (parts.symbols.rows(kEquates) != kEquateNames) return "the equate table has the wrong rows";
    return {};
}

}  // namespace hc11::bench
