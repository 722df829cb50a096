// SPDX-License-Identifier: GPL-3.0-or-later
// Every operand of the 8-bit arithmetic against a small model of the CPU reference
// manual's Boolean formulas: each flag from the bits of R (the accumulator before), M (the
// operand) and r (the result), written out here rather than taken from the executor. With
// the real flags every operand pair must agree; with the taught flags the instructions
// whose rules were never simplified must agree too.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "machine/Codes.h"
#include "machine/FlagRules.h"
#include "machine/InstructionSet.h"
#include "tests/machinerig/MachineRig.h"

namespace hc11::test {
namespace {

struct Flags {
    bool h, n, z, v, c;
    friend bool operator==(const Flags&, const Flags&) = default;
};

struct Expected {
    int result;
    Flags flags;
};

bool Bit(int value, int bit) { return ((value >> bit) & 1) != 0; }

// The manual's formulas. Additions: H = R3.M3 + M3./r3 + /r3.R3; N = r7; Z = /r7../r0;
// V = R7.M7./r7 + /R7./M7.r7; C = R7.M7 + M7./r7 + /r7.R7.
Expected AddModel(int R, int M, bool carryIn, bool /*hBefore*/) {
    const int r = (R + M + (carryIn ? 1 : 0)) & 0xFF;
    const bool R3 = Bit(R, 3), M3 = Bit(M, 3), r3 = Bit(r, 3);
    const bool R7 = Bit(R, 7), M7 = Bit(M, 7), r7 = Bit(r, 7);
    return {r,
            {(R3 && M3) || (M3 && !r3) || (!r3 && R3), r7, r == 0, (R7 && M7 && !r7) || (!R7 && !M7 && r7),
             (R7 && M7) || (M7 && !r7) || (!r7 && R7)}};
}

// Subtractions and compares (H is not affected): N = r7; Z; V = R7./M7./r7 + /R7.M7.r7;
// C = /R7.M7 + M7.r7 + r7./R7.
Expected SubtractModel(int R, int M, bool carryIn, bool hBefore) {
    const int r = (R - M - (carryIn ? 1 : 0)) & 0xFF;
    const bool R7 = Bit(R, 7), M7 = Bit(M, 7), r7 = Bit(r, 7);
    return {r,
            {hBefore, r7, r == 0, (R7 && !M7 && !r7) || (!R7 && M7 && r7), (!R7 && M7) || (M7 && r7) || (r7 && !R7)}};
}

struct PairCase {
    const char* name;
    MnemonicCode code;
    bool carryIn;
    bool storesResult;  // CMP leaves the accumulator
    Expected (*model)(int R, int M, bool carryIn, bool hBefore);
    bool taughtAgrees;  // the taught rules are the manual's for this instruction
};

std::string Describe(const char* name, int R, int M, const Expected& want, int gotResult, const Flags& got) {
    std::ostringstream out;
    auto flags = [](const Flags& f) {
        std::string s;
        s += f.h ? 'H' : 'h';
        s += f.n ? 'N' : 'n';
        s += f.z ? 'Z' : 'z';
        s += f.v ? 'V' : 'v';
        s += f.c ? 'C' : 'c';
        return s;
    };
    out << std::hex << name << " R=$" << R << " M=$" << M << ": want $" << want.result << " " << flags(want.flags)
        << ", got $" << gotResult << " " << flags(got);
    return out.str();
}

// Runs all 65,536 operand pairs and reports the first few that disagree with the model.
void CheckAllPairs(FlagRules rules, const PairCase& c) {
    MachineRig rig;
    rig.executor.setFlagRules(rules);
    rig.addLine();
    rig.selectLine(0);
    Machine& m = rig.machine();
    int mismatches = 0;
    std::string first;
    for (int R = 0; R < 256; ++R) {
        for (int M = 0; M < 256; ++M) {
            // H before varies with the operands, so "H not affected" is seen to hold both ways.
            const bool hBefore = ((R ^ M) & 1) != 0;
            m.setRegister(kRegA, R);
            m.setFlagTo(kFlagH, hBefore);
            m.setFlagTo(kFlagC, c.carryIn);
            rig.execute(c.code, kRegA, kModeImmediate, M);
            const Expected want = c.model(R, M, c.carryIn, hBefore);
            const int got = m.reg(kRegA);
            const Flags flags{m.isSet(kFlagH), m.isSet(kFlagN), m.isSet(kFlagZ), m.isSet(kFlagV), m.isSet(kFlagC)};
            const int wantResult = c.storesResult ? want.result : R;
            if (got != wantResult || !(flags == want.flags)) {
                if (mismatches < 5) first += Describe(c.name, R, M, {wantResult, want.flags}, got, flags) + "\n";
                ++mismatches;
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << first;
    EXPECT_TRUE(rig.platform.shown().empty());
}

const PairCase kPairs[] = {
    {"ADDA", code::ADD, false, true, AddModel, true},
    {"ADCA_carry_clear", code::ADC, false, true, AddModel, true},
    {"ADCA_carry_set", code::ADC, true, true, AddModel, false},
    {"SUBA", code::SUB, false, true, SubtractModel, true},
    {"SBCA_carry_clear", code::SBC, false, true, SubtractModel, true},
    {"SBCA_carry_set", code::SBC, true, true, SubtractModel, false},
    {"CMPA", code::CMP, false, false, SubtractModel, true},
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class EveryOperandPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(EveryOperandPair, FollowsTheManualsFormulas) {
    {
        SCOPED_TRACE("real");
        CheckAllPairs(FlagRules::Real, GetParam());
    }
    // The taught ADC and SBC add the carry to M first; their differences are the rows of
    // the flag rule tables.
    if (GetParam().taughtAgrees) {
        SCOPED_TRACE("taught");
        CheckAllPairs(FlagRules::Taught, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, EveryOperandPair, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// The read-modify-write instructions on every byte, in a register and in memory, with C
// before clear and set. Formulas: INC V = r7./r6../r0; DEC V = /r7.r6..r0; NEG V = r = $80,
// C = r != 0; COM V = 0, C = 1; the shifts C = the bit shifted out, V = N xor C.
struct ByteCase {
    const char* name;
    MnemonicCode code;
    bool shiftRight;
};

struct ByteExpected {
    int result;
    bool n, z, v, c;
};

ByteExpected ByteModel(MnemonicCode code, bool shiftRight, int M, bool carryIn) {
    int r = 0;
    bool c = carryIn;
    bool v = false;
    switch (code) {
        case code::INC: r = (M + 1) & 0xFF; v = r == 0x80; break;
        case code::DEC: r = (M - 1) & 0xFF; v = r == 0x7F; break;
        case code::NEG: r = (-M) & 0xFF; v = r == 0x80; c = r != 0; break;
        case code::COM: r = ~M & 0xFF; v = false; c = true; break;
        default: {  // ASL, LSL, ROL and their right-hand forms
            if (!shiftRight) {
                c = Bit(M, 7);
                r = ((M << 1) | (code == code::ROL && carryIn ? 1 : 0)) & 0xFF;
            } else {
                c = Bit(M, 0);
                const int top = code == code::ASL ? (M & 0x80) : code == code::ROL && carryIn ? 0x80 : 0;
                r = (M >> 1) | top;
            }
            v = Bit(r, 7) != c;
            break;
        }
    }
    return {r, Bit(r, 7), r == 0, v, c};
}

const ByteCase kBytes[] = {
    {"INC", code::INC, false}, {"DEC", code::DEC, false}, {"NEG", code::NEG, false},
    {"COM", code::COM, false}, {"ASL", code::ASL, false}, {"ROL", code::ROL, false},
    {"ASR", code::ASL, true},  {"LSR", code::LSL, true},  {"ROR", code::ROL, true},
};

void PrintTo(const ByteCase& c, std::ostream* os) { *os << c.name; }

class EveryByte : public ::testing::TestWithParam<ByteCase> {};

TEST_P(EveryByte, RealFlagsFollowTheManualsFormulasInRegisterAndMemory) {
    const ByteCase& c = GetParam();
    MachineRig rig;
    rig.executor.setFlagRules(FlagRules::Real);
    rig.shiftRight = c.shiftRight;
    rig.addLine();
    rig.selectLine(0);
    Machine& m = rig.machine();
    constexpr int kCell = 0x40;
    int mismatches = 0;
    std::string first;
    for (const bool inMemory : {false, true}) {
        for (const bool carryIn : {false, true}) {
            for (int M = 0; M < 256; ++M) {
                const ByteExpected want = ByteModel(c.code, c.shiftRight, M, carryIn);
                // Flags before opposite to those expected, so a flag left alone is seen.
                m.setFlagTo(kFlagN, !want.n);
                m.setFlagTo(kFlagZ, !want.z);
                m.setFlagTo(kFlagV, !want.v);
                m.setFlagTo(kFlagC, carryIn);
                if (inMemory) {
                    m.writeRam(kCell, M);
                    rig.execute(c.code, kRegA, kModeDirect, kCell);
                } else {
                    m.setRegister(kRegB, M);
                    rig.execute(c.code, kRegB, kModeImmediate, 0);
                }
                const int got = inMemory ? m.ram(kCell) : m.reg(kRegB);
                const bool same = got == want.result && m.isSet(kFlagN) == want.n && m.isSet(kFlagZ) == want.z &&
                                  m.isSet(kFlagV) == want.v && m.isSet(kFlagC) == want.c;
                if (!same) {
                    if (mismatches < 5) {
                        std::ostringstream out;
                        out << c.name << (inMemory ? " memory" : " register") << " M=$" << std::hex << M
                            << " C=" << carryIn << ": want $" << want.result << (want.n ? " N" : " n")
                            << (want.z ? 'Z' : 'z') << (want.v ? 'V' : 'v') << (want.c ? 'C' : 'c') << ", got $" << got
                            << " " << m.FlagsString() << "\n";
                        first += out.str();
                    }
                    ++mismatches;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(ReadModifyWrite, EveryByte, ::testing::ValuesIn(kBytes),
                         [](const ::testing::TestParamInfo<ByteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hc11::test
