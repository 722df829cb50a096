// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportAddressing.h"

namespace hc11 {

// Splits an operand field into its addressing kind and the bare expression, which is left
// unevaluated. SplitAddressed trims the field with TrimmedField, then tests for "#", then for an
// index register after the last comma, and takes the rest as a memory address. A failure returns
// no value and fills the error text.
std::string TrimmedField(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::optional<AddressedOperand> SplitAddressed(std::string_view operand, std::string& error) {
    std::string text = TrimmedField(operand);
    if (text.empty()) {
        error = "the operand is missing";
        return std::nullopt;
    }
    AddressedOperand addressed;
    if (text.front() == '#') {
        addressed.kind = AddressedOperand::Kind::Immediate;
        addressed.expression = TrimmedField(std::string_view(text).substr(1));
        if (addressed.expression.empty()) {
            error = "the value after \"#\" is missing";
            return std::nullopt;
        }
        return addressed;
    }
    const std::size_t comma = text.rfind(',');
    // A comma right after an apostrophe is a character constant, not an index separator: "',"
    // stays whole as a memory expression.
    if (comma != std::string::npos && (comma == 0 || text[comma - 1] != '\'')) {
        const std::string index = TrimmedField(std::string_view(text).substr(comma + 1));
        if (index == "X" || index == "x") addressed.kind = AddressedOperand::Kind::IndexX;
        else if (index == "Y" || index == "y") addressed.kind = AddressedOperand::Kind::IndexY;
        else {
            error = "cannot read \"" + text + "\"";
            return std::nullopt;
        }
        addressed.expression = TrimmedField(std::string_view(text).substr(0, comma));
        // A missing offset means zero, so ",X" gives IndexX with the expression "0".
        if (addressed.expression.empty()) addressed.expression = "0";
        return addressed;
    }
    // Only one leading mark goes: "<$20" becomes "$20", still of kind Memory.
    if (text.front() == '<' || text.front() == '>') text.erase(0, 1);
    addressed.expression = text;
    return addressed;
}

}  // namespace hc11
