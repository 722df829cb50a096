// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the machine's display operations need of the register panel beyond the values it
// shows (ShownValues): text typed into its boxes gives way when a register is shown, and
// the flags are read back from the CCR's binary text, which may hold more than the value
// (typing not yet committed). The register panel implements it; a machine without one
// works on values.

#include <cstdint>
#include <string>

#include "machine/Codes.h"

namespace hc11 {

class RegisterDisplay {
public:
    virtual ~RegisterDisplay() = default;
    // A register was shown: its boxes drop what was typed into them.
    virtual void dropTyping(Register code) = 0;
    // The whole flag refresh, reading the CCR's binary text as it stands.
    virtual void RefreshFlags(Register code) = 0;
    // The CCR value its binary text gives with the character at `position` replaced by
    // `digit`: blanks removed, the right-most eight digits, "1" counting as a set bit.
    virtual std::int32_t ccrValueWith(int position, char digit) const = 0;
    // A register's hexadecimal box as it reads.
    virtual std::string hexText(Register code) const = 0;
};

}  // namespace hc11
