// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an instruction's operand field addresses its operand: "#value", "address",
// "offset,X" or "offset,Y" (blanks around the comma allowed; ">" and "<", which force
// extended or direct, go).

#include <optional>
#include <string>
#include <string_view>

namespace hc11 {

struct AddressedOperand {
    enum class Kind { Immediate, Memory, IndexX, IndexY };
    Kind kind = Kind::Memory;
    std::string expression;
    std::string index() const { return kind == Kind::IndexX ? ",X" : ",Y"; }
};

// None, with `error` saying why, for a field that is empty or names another index register.
std::optional<AddressedOperand> SplitAddressed(std::string_view operand, std::string& error);

std::string TrimmedField(std::string_view text);

}  // namespace hc11
