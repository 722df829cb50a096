// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --init: registers set after the start-up values and before loading, as a commit of the
// register boxes would set them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/Codes.h"

namespace hc11 {
class Session;
}

namespace hc11::batch {

struct RegisterSetting {
    Register reg;  // A, B, D, CCR, X, Y or SP
    std::int32_t value;
    bool operator==(const RegisterSetting&) const = default;
};

// "$" or "&h" and hexadecimal digits, or decimal digits: the number text a register box
// takes, without the fractions and blanks the general conversion also allows.
std::optional<std::int32_t> RegisterValueText(std::string_view text);
// The register by name, in either case: A, B, D, CCR, X, Y or SP.
std::optional<Register> RegisterNamed(std::string_view name);

// "A=$12,SP=$1ef,...": register names in either case, values as number text ("$" or "&h"
// hexadecimal, or decimal digits) that fit the register's width. No value, and `why`
// says what is wrong, for anything else.
std::optional<std::vector<RegisterSetting>> ParseRegisterList(std::string_view text, std::string& why);

// Sets the register as committing its hexadecimal box with the value's digits does.
void CommitRegister(Session& session, const RegisterSetting& setting);

}  // namespace hc11::batch
