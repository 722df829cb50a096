// SPDX-License-Identifier: GPL-3.0-or-later
#include "asmfile/SourceLine.h"

#include "machine/Codes.h"
#include "numtext/LineScanner.h"
#include "numtext/NumberText.h"

namespace hc11 {

// Splits a source line into fields by moving one position through the text, then picks the
// addressing mode from the form of the operand. The position is 1-based and becomes -1 when the
// text runs out; each step hands it to the next, so the fields must be taken in this order.
SourceFields SplitSourceLine(std::string_view line, std::size_t significant) {
    SourceFields fields;
    std::string_view text = line.substr(0, significant);
    const std::size_t last = text.find_last_not_of(' ');
    fields.text = last == std::string_view::npos ? std::string{} : std::string(text.substr(0, last + 1));
    if (fields.text.starts_with('*')) {
        fields.comment = true;
        return fields;
    }
    const std::string& source = fields.text;
    int position = 1;
    fields.label = GetToken(source, position);
    if (position != -1) {
        fields.mnemonic = GetToken(source, position);
        if (CharClass(CharAt(source, position)) == kClassImmediate) {
            fields.immediate = true;
            // Steps past the '#' so that it does not become part of the operand.
            ++position;
        }
    }
    // Tested again because reading the mnemonic may also have reached the end of the text.
    if (position != -1) {
        fields.operand = GetWord(source, position);
    } else {
        fields.immediate = true;  // no operand: the register form (CLRA, PSHB, RTS)
    }
    return fields;
}

namespace {

// Whether the operand's value is below 256. A value too large for 32 bits is below 256
// only when it is negative.
bool belowDirectLimit(std::string_view operand) {
    // 255 is direct and 256 is extended.
    if (const auto value = ConvertNumberText(operand)) return *value < 256;
    return TrimBlanks(operand).starts_with('-');
}

}  // namespace

AddressingChoice ChooseAddressingMode(std::string_view operand, bool immediate) {
    // Comes before the index suffixes, so an immediate operand of '5,X' is kept whole. Otherwise
    // '5,X' gives indexed by X with '5', and text after the suffix is dropped.
    if (immediate) return {kModeImmediate, std::string(operand)};
    if (const std::size_t at = operand.find(",X"); at != std::string_view::npos) {
        return {kModeIndexedX, std::string(operand.substr(0, at))};
    }
    if (const std::size_t at = operand.find(",Y"); at != std::string_view::npos) {
        return {kModeIndexedY, std::string(operand.substr(0, at))};
    }
    return {belowDirectLimit(operand) ? kModeDirect : kModeExtended, std::string(operand)};
}

}  // namespace hc11
