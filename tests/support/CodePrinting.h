// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the machine's codes read in a failed expectation or a trace: a register by its
// caption ("A", "IX"), "none", or the number a file gave that names none.

#include <ostream>

#include "machine/Codes.h"

namespace hc11 {

inline std::ostream& operator<<(std::ostream& out, Register reg) {
    if (reg == kRegNone) return out << "none";
    if (!IsRegister(reg)) return out << "register " << NumberOf(reg);
    return out << kRegisters[IndexOf(reg)].caption;
}

}  // namespace hc11
