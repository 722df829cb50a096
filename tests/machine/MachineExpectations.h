// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Machine state as the instruction tables give it: arranged before a line runs and checked
// afterwards, in the machine, on the register panel and in what the RAM grid is told.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "machine/Codes.h"
#include "numtext/NumberText.h"
#include "tests/machinerig/MachineRig.h"

namespace hc11::test {

struct RegValue {
    Register reg;
    std::int32_t value;
};
struct Cell {
    int address;
    int value;
};
struct Op {
    MnemonicCode code;
    Register reg;
    AddressingMode mode;
    std::int32_t operand;
};

inline int FlagPosition(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'S': return kFlagS;
        case 'X': return kFlagX;
        case 'H': return kFlagH;
        case 'I': return kFlagI;
        case 'N': return kFlagN;
        case 'Z': return kFlagZ;
        case 'V': return kFlagV;
        case 'C': return kFlagC;
    }
    return 0;
}

// Upper case: the flag must be set; lower case: clear.
inline void ExpectFlags(Machine& m, std::string_view letters) {
    for (char c : letters) {
        const bool set = std::isupper(static_cast<unsigned char>(c)) != 0;
        EXPECT_EQ(m.isSet(FlagPosition(c)), set) << "flag " << static_cast<char>(std::toupper(c)) << " should be "
                                                 << (set ? "set" : "clear");
    }
}

inline std::string Hex(std::int32_t value, int digits) { return Num2HexStr(value, digits * 4); }

inline void Arrange(MachineRig& rig, const std::vector<RegValue>& regs, const char* flags,
                    const std::vector<Cell>& ram) {
    for (const RegValue& r : regs) rig.setReg(r.reg, r.value);
    for (const Cell& c : ram) rig.setRam(c.address, c.value);
    rig.setFlags(flags);
    rig.platform.clearShown();
}

// Registers and RAM as the tables give them, checked in the machine and on screen.
inline void ExpectRegisters(MachineRig& rig, const std::vector<RegValue>& expected) {
    for (const RegValue& r : expected) {
        const int digits = RegisterWidth(r.reg) / 4;
        EXPECT_EQ(rig.machine().reg(r.reg), r.value) << "register " << r.reg << " should be $" << Hex(r.value, digits);
        EXPECT_EQ(rig.hex[static_cast<std::size_t>(r.reg)].text(), Hex(r.value, digits))
            << "panel of register " << r.reg;
    }
}

inline void ExpectRam(MachineRig& rig, const std::vector<Cell>& before, const std::vector<Cell>& expected) {
    for (const Cell& c : expected) {
        EXPECT_EQ(rig.machine().ram(c.address), c.value) << "RAM[$" << Hex(c.address, 3) << "]";
        int old = 0;
        for (const Cell& b : before) {
            if (b.address == c.address) old = b.value;
        }
        // A byte that was written is told to the RAM grid.
        if (old != c.value) {
            EXPECT_TRUE(rig.written.heard(c.address)) << "the grid hears of $" << Hex(c.address, 3);
        }
    }
}

}  // namespace hc11::test
