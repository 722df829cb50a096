// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the machine's codes read in a failed expectation or a trace: a register by its
// caption ("A", "IX"), a mode by its number, "none", or the number a file gave that names
// none; a mnemonic code by its number and name.

#include <ostream>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"

namespace hc11 {

inline std::ostream& operator<<(std::ostream& out, Register reg) {
    if (reg == kRegNone) return out << "none";
    if (!IsRegister(reg)) return out << "register " << NumberOf(reg);
    return out << kRegisters[IndexOf(reg)].caption;
}

inline std::ostream& operator<<(std::ostream& out, AddressingMode mode) {
    if (mode == kModeNone) return out << "none";
    return out << "mode " << NumberOf(mode);
}

inline std::ostream& operator<<(std::ostream& out, MnemonicCode code) {
    out << "code " << NumberOf(code);
    if (const std::string_view name = InstructionFor(code).name; !name.empty()) out << " (" << name << ")";
    return out;
}

}  // namespace hc11
