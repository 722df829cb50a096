// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportExpansions.h"

#include "import/ImportLayout.h"

namespace hc11 {

namespace {

constexpr int kRotationsForOneRight = 8;

// The CCR's bits of N, Z and V.
constexpr int kCcrN = 0x08;
constexpr int kCcrZ = 0x04;
constexpr int kCcrV = 0x02;

std::string_view storeOf(std::string_view rotate) { return rotate == "ROLB" ? "STAB" : "STAA"; }

void rotations(std::vector<ExpandedLine>& lines, std::string_view rotate, const std::string& memory) {
    for (int k = 0; k < kRotationsForOneRight; ++k) lines.push_back({"", std::string(rotate), memory});
}

}  // namespace

std::string CellText(int address) { return HexNumber(address, address <= 0xFF ? 2 : 4); }

std::vector<ExpandedLine> RightShiftLines(const MnemonicRule& rule, const std::string& memory, int scratch) {
    std::vector<ExpandedLine> lines;
    switch (rule.shiftIn) {
        case ShiftIn::Carry: break;
        case ShiftIn::Zero: lines.push_back({"", "CLC", ""}); break;
        case ShiftIn::Sign:
            // Bit 7 goes into the carry, from a copy: of the register, or through A of the
            // byte, A given back by a load, which keeps the carry.
            lines.push_back({"", "STAA", CellText(scratch)});
            if (memory.empty()) {
                lines.back().mnemonic = std::string(storeOf(rule.output));
                lines.push_back({"", "ASL", CellText(scratch)});
            } else {
                lines.push_back({"", "LDAA", memory});
                lines.push_back({"", "ASLA", ""});
                lines.push_back({"", "LDAA", CellText(scratch)});
            }
            break;
    }
    rotations(lines, rule.output, memory);
    if (!rule.second.empty()) rotations(lines, rule.second, memory);
    return lines;
}

std::string RightShiftNote(const MnemonicRule& rule, bool memory, int scratch) {
    const std::string rotate(rule.output);
    std::string became;
    switch (rule.shiftIn) {
        case ShiftIn::Carry: break;
        case ShiftIn::Zero: became = "CLC then "; break;
        case ShiftIn::Sign:
            became = memory ? "a copy of bit 7 in the carry (through A and " + CellText(scratch) + ") then "
                            : std::string(storeOf(rule.output)) + " " + CellText(scratch) + ", ASL " +
                                  CellText(scratch) + " then ";
            break;
    }
    became += "8 " + rotate;
    if (!rule.second.empty()) became += " then 8 " + std::string(rule.second);
    std::string note = std::string(rule.word) + " became " + became + ": the same bits and carry";
    if (!rule.second.empty()) note += "; N, Z and V then tell of B alone (the CPU clears N and tests all of D)";
    else if (memory) note += "; V is then cleared, where the CPU sets it to N xor C";
    return note;
}

// The flags N, Z and V are noted by branches into three cells (ORG and FCB store without
// touching a flag), A is kept in the byte below the stack, the sum is made in D between
// two exchanges, and TAP gives back the flags with C and H as TPA read them.
std::vector<ExpandedLine> IndexAddLines(const MnemonicRule& rule, const std::array<std::string, 3>& labels,
                                        int scratch) {
    const std::string exchange(rule.output);
    const std::string flagsAt = HexNumber(scratch, 4);
    std::vector<ExpandedLine> lines{
        {"", "ORG", flagsAt},
        {"", "FCB", "$00"},
        {"", "FCB", "$00"},
        {"", "FCB", "$00"},
    };
    const std::string_view notSet[] = {"BPL", "BNE", "BVC"};
    const int bits[] = {kCcrN, kCcrZ, kCcrV};
    for (int k = 0; k < 3; ++k) {
        lines.push_back({k == 0 ? "" : labels[static_cast<std::size_t>(k - 1)], std::string(notSet[k]),
                         labels[static_cast<std::size_t>(k)]});
        lines.push_back({"", "ORG", HexNumber(scratch + k, 4)});
        lines.push_back({"", "FCB", HexNumber(bits[k], 2)});
    }
    const std::vector<ExpandedLine> rest{
        {labels[2], "PSHA", ""},
        {"", "INS", ""},
        {"", "TPA", ""},
        {"", "ANDA", "#" + HexNumber(0xFF & ~(kCcrN | kCcrZ | kCcrV), 2)},
        {"", "ORAA", CellText(scratch)},
        {"", "ORAA", CellText(scratch + 1)},
        {"", "ORAA", CellText(scratch + 2)},
        {"", "STAB", CellText(scratch + 1)},
        {"", exchange, ""},
        {"", "ADDB", CellText(scratch + 1)},
        {"", "ADCA", "#$00"},
        {"", exchange, ""},
        {"", "TAP", ""},
        {"", "DES", ""},
        {"", "PULA", ""},
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

std::string IndexAddNote(const MnemonicRule& rule, int lines, int scratch) {
    const char index = rule.output.back();
    return std::string(rule.word) + " became " + std::to_string(lines) + " lines that add B to " + index +
           " through " + std::string(rule.output) + " and keep the flags, using " + HexNumber(scratch, 4) + "-" +
           HexNumber(scratch + 2, 4) + " and the byte below the stack";
}

}  // namespace hc11
