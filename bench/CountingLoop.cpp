// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/CountingLoop.h"

#include "bench/WindowSide.h"
#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"

namespace hc11::bench {

namespace {

// Byte address of the first store. The plain loop also writes the byte after it; the indexed loop
// writes upward from here, one byte further per outer pass.
constexpr int kFirstStore = 0x20;
constexpr int kLinesBeforeLoop = 2;        // LDX, LDAA
constexpr int kInnerPasses = 255;          // B from $ff down to 1
constexpr int kInnerLines = 7;             // the INNER label and six instructions
constexpr int kOuterLines = 2 + 3;         // the LOOP label, LDAB; INX, CPX, BNE
constexpr int kLastLine = 13;
constexpr std::int32_t kOnlyZ = 0x04;      // the CCR after the last CPX

std::string hex(std::int32_t value, int digits) {
    std::string text = "$";
    AppendHex(text, static_cast<std::uint32_t>(value), digits);
    return text;
}

// The byte A holds when the loop ends: one INCA per inner pass, from 0.
std::int32_t finalA(const CountingLoop& loop) { return (loop.passes * kInnerPasses) & 0xFF; }

// Only the first mismatch is recorded: once fault holds text, later checks leave it alone, so the
// order of the calls decides which difference is reported.
void expectEqual(std::string& fault, const std::string& what, long long got, long long want) {
    if (fault.empty() && got != want)
        fault = what + " is " + std::to_string(got) + ", should be " + std::to_string(want);
}

void expectText(std::string& fault, const std::string& what, const std::string& got, const std::string& want) {
    if (fault.empty() && got != want) fault = what + " reads \"" + got + "\", should read \"" + want + "\"";
}

// Both variants write the same fourteen lines, labels included, so their line counts agree; only
// the stores' addressing mode and the branch operands differ. passes must be at least 1 and fit
// the four hex digits of CPX. Since X is compared only after INX, 0 would not mean an empty loop.
void writeCountingLoop(MainWindowParts& parts, const CountingLoop& loop) {
    ProgramLines& lines = parts.lines;
    lines.removeAllLines();
    parts.Labels[IndexOf(kAddressLabels)].clear();
    parts.Labels[IndexOf(kEquates)].clear();
    lines.setWriteSwitch(true);
    lines.setEditMode(EditMode::Append);

    const bool named = loop.labelsAndIndexed;
    const AddressingMode storeMode = named ? kModeIndexedX : kModeDirect;
    auto label = [&](const char* name) {
        const int row = *parts.symbols.addAddressLabel(name);
        // The count before the write is the index the label line is about to get, so the table
        // entry must be set first.
        parts.symbols.setLabelLine(row, lines.count());
        lines.WriteInstructionLine(code::LABEL, kRegNone, kModeNone, name, "", row);
        return row;
    };
    auto branch = [&](const char* name, int row, int targetLine) {
        // A recorded offset counts from the line after the branch.
        const int offset = (targetLine - (lines.count() + 1)) & 0xFF;
        if (named) lines.WriteInstructionLine(code::BNE, kRegNone, kModeTarget, "", name, row);
        else lines.WriteInstructionLine(code::BNE, kRegNone, kModeTarget, "", hex(offset, 2), -1);
    };

    lines.WriteInstructionLine(code::LD, kRegX, kModeImmediate, "", hex(0, 4), -1);
    lines.WriteInstructionLine(code::LDA, kRegA, kModeImmediate, "", hex(0, 2), -1);
    // Taken before the label is written, so the branch lands on the label line itself and that
    // line is processed again on each pass, as kOuterLines and kInnerLines count it.
    const int loopLine = lines.count();
    const int loopRow = label("LOOP");
    lines.WriteInstructionLine(code::LDA, kRegB, kModeImmediate, "", hex(0xFF, 2), -1);
    const int innerLine = lines.count();
    const int innerRow = label("INNER");
    lines.WriteInstructionLine(code::STA, kRegB, storeMode, "", hex(kFirstStore, 2), -1);
    lines.WriteInstructionLine(code::INC, kRegA, kModeImmediate, "", "", -1);
    lines.WriteInstructionLine(code::STA, kRegA, storeMode, "", hex(kFirstStore + 1, 2), -1);
    lines.WriteInstructionLine(code::DEC, kRegB, kModeImmediate, "", "", -1);
    lines.WriteInstructionLine(code::CMP, kRegB, kModeImmediate, "", hex(0, 2), -1);
    branch("INNER", innerRow, innerLine);
    lines.WriteInstructionLine(code::IN, kRegX, kModeImmediate, "", "", -1);
    lines.WriteInstructionLine(code::CP, kRegX, kModeImmediate, "", hex(loop.passes, 4), -1);
    branch("LOOP", loopRow, loopLine);
}

std::string endStateFault(MainWindowParts& parts, const CountingLoop& loop, const RunStart& start,
                          const std::vector<std::string>& messages, long long linesProcessed) {
    std::string fault;
    const Machine& m = parts.machine;
    const std::int32_t a = finalA(loop);
    // In the order of IndexOf. B ends at 0, so D is A's byte times 256: 600 passes leave A =
    // 153,000 & $FF = 168 and D = 43,008. Y and SP come from start because the loop never writes
    // them.
    const std::int32_t want[kRegisterCount] = {a,    0,       a * 256, kOnlyZ,
                                               loop.passes, start.y, start.sp, kLastLine};
    for (const Register r : kAllRegisters) {
        const std::size_t i = IndexOf(r);
        const std::string name(kRegisters[i].caption);
        const int width = kRegisters[i].width;
        expectEqual(fault, "register " + name, m.reg(r), want[i]);
        expectText(fault, "Text2(" + std::to_string(i) + ")", parts.Text2[i].text(), Num2HexStr(want[i], width));
        expectText(fault, "Text1(" + std::to_string(i) + ")", parts.Text1[i].text(), Num2BinStr(want[i], width / 4));
    }
    expectText(fault, "the flags", m.FlagsString(), "sxhinZvc");
    for (const Register r : {kRegA, kRegB}) {
        // B ends at 0, so its box must hold one character of code 0, which is not the same as an
        // empty text.
        const std::size_t i = IndexOf(r);
        expectText(fault, "Text3(" + std::to_string(i) + ")", parts.Text3[i].text(),
                   std::string(1, static_cast<char>(want[i])));
        expectText(fault, "Text4(" + std::to_string(i) + ")", parts.Text4[i].text(), "0");
    }
    expectText(fault, "the condition box", parts.Text6.text(), " S: = \r\nUS: = ");

    // The plain loop stores at $20 and $21 on every pass; the indexed one moves up a byte
    // per pass, leaving B's last value (1) behind it.
    const int lastB = loop.labelsAndIndexed ? kFirstStore + loop.passes : kFirstStore + 1;
    // With 600 indexed passes lastB is $20 + 600 = $278. The pass with X = k leaves 1 at $20 + k
    // and A at $21 + k; the next pass overwrites that A with B's values down to 1, so only the
    // last address keeps A.
    for (int address = kFirstStore; address <= lastB; ++address) {
        const std::int32_t byte = address == lastB ? a : 1;
        expectEqual(fault, "RAM " + hex(address, 3), m.ram(address), byte);
        // Grid rows are one above the address, so address $20 is in row 33.
        expectText(fault, "grid cell of " + hex(address, 3), parts.Grid1.text(address + 1, 1), Num2HexStr(byte, 8));
    }
    // The last store of the run is STAA at lastB, and its row must be the current one.
    expectEqual(fault, "the grid's current row", parts.Grid1.row(), lastB + 1);

    expectEqual(fault, "the selected line", parts.InstructionList.listIndex(), kLastLine);
    expectEqual(fault, "the messages shown", static_cast<long long>(messages.size()), 1);
    // The guard is needed here although expectText tests fault itself: messages[0] is evaluated
    // before the call, and an empty fault proves there is exactly one message.
    if (fault.empty()) expectText(fault, "the message", messages[0], "Done");
    expectEqual(fault, "the lines processed", linesProcessed, CountingLoopLines(loop));
    return fault;
}

}  // namespace

void WriteCountingLoop(frmCPU_68HC11& form, const CountingLoop& loop) { writeCountingLoop(WindowSide::of(form), loop); }
void WriteCountingLoop(Session& session, const CountingLoop& loop) { writeCountingLoop(WindowSide::of(session), loop); }

long long CountingLoopLines(const CountingLoop& loop) {
    // For 600 passes: 2 + 600 * (5 + 255 * 7) = 1,074,002. The cast comes before the
    // multiplication so that the product is formed in long long.
    return kLinesBeforeLoop + static_cast<long long>(loop.passes) * (kOuterLines + kInnerPasses * kInnerLines);
}

// Build it before the run; taken afterwards, it would compare Y and SP with themselves and miss a
// change.
RunStart::RunStart(const Machine& machine) : y(machine.reg(kRegY)), sp(machine.reg(kRegSP)) {}

std::string EndStateFault(frmCPU_68HC11& form, const CountingLoop& loop, const RunStart& start,
                          const std::vector<std::string>& messages, long long linesProcessed) {
    return endStateFault(WindowSide::of(form), loop, start, messages, linesProcessed);
}

std::string EndStateFault(Session& session, const CountingLoop& loop, const RunStart& start,
                          const std::vector<std::string>& messages, long long linesProcessed) {
    return endStateFault(WindowSide::of(session), loop, start, messages, linesProcessed);
}

}  // namespace hc11::bench
