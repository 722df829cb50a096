// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/InstructionLine.h"

#include <optional>

#include "machine/Codes.h"
#include "machine/InstructionSet.h"
#include "numtext/NumberText.h"

namespace hc11 {

namespace {

constexpr std::size_t kLabelWidth = 7;
constexpr std::size_t kMnemonicWidth = 8;
constexpr std::size_t kOperandWidth = 11;
constexpr std::size_t kTextColumns = 29;  // the readable part is cut to this many characters
constexpr std::size_t kNumberWidth = 3;

// Left-aligned in `width` places; a longer text is kept whole.
void appendPadded(std::string& out, std::string_view text, std::size_t width) {
    out.append(text);
    if (text.size() < width) out.append(width - text.size(), ' ');
}

std::string_view column(std::string_view line, std::size_t first, std::size_t count) {
    if (first < 1 || first > line.size()) return {};
    return line.substr(first - 1, count);
}

// The usual column between blanks: digits alone (or, with `signed_`, after a sign), or the
// -1 of "none". No value for anything else, which the general reading takes.
std::optional<int> plainColumn(std::string_view text, bool signed_) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text == "-1") return -1;
    bool negative = false;
    if (signed_ && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

int numberColumn(std::string_view line, std::size_t first, std::size_t count, int fallback) {
    if (const auto plain = plainColumn(column(line, first, count), false)) return *plain;
    std::string text(column(line, first, count));
    if (!IsNumStr(text)) return fallback;
    auto value = ConvertNumberText(text);
    return value ? *value : fallback;
}

bool isSpecialCode(MnemonicCode code) { return code == code::COMMENT || code == code::START || code == code::STOP; }

}  // namespace

std::string FormatInstructionLine(MnemonicCode mnemonicCode, Register reg, AddressingMode mode, std::string_view label,
                                  std::string_view operandText, int symbolIndex) {
    if (isSpecialCode(mnemonicCode)) return std::string(label);

    std::string line;
    line.reserve(48);
    appendPadded(line, label.empty() ? std::string_view(" ") : label, kLabelWidth);

    std::string mnemonic(InstructionFor(mnemonicCode).lineStem);
    if (reg != kRegNone && mnemonicCode != code::ORG && mnemonicCode != code::FCB) mnemonic += RegisterLetter(reg);
    appendPadded(line, mnemonic, kMnemonicWidth);

    std::string operand;
    if (!operandText.empty()) {
        const bool immediate = mode == kModeImmediate && mnemonicCode != code::ORG && mnemonicCode != code::FCB;
        operand = immediate ? "#" : " ";
        operand += operandText;
        operand += mode == kModeIndexedX ? ",X" : mode == kModeIndexedY ? ",Y" : "  ";
    }
    appendPadded(line, operand, kOperandWidth);
    line += "  ";
    if (line.size() > kTextColumns) line.resize(kTextColumns);

    const int numbers[] = {NumberOf(mnemonicCode), NumberOf(mode), NumberOf(reg), symbolIndex};
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) line += "  ";
        appendPadded(line, SignedDecimal(numbers[i]), kNumberWidth);
    }
    return line;
}

MnemonicCode LineCode(std::string_view line) {
    if (!line.empty() && line[0] == '*') {
        if (line.find(kStartLine) != std::string_view::npos) return code::START;
        if (line.find(kStopLine) != std::string_view::npos) return code::STOP;
        return code::COMMENT;
    }
    return MnemonicNumbered(numberColumn(line, 30, 3, 0));
}

AddressingMode LineMode(std::string_view line) { return ModeNumbered(numberColumn(line, 34, 2, NumberOf(kModeNone))); }

Register LineRegister(std::string_view line) { return RegisterNumbered(numberColumn(line, 39, 3, NumberOf(kRegNone))); }

int LineSymbolIndex(std::string_view line) {
    if (!line.empty() && line[0] == '*') return -1;
    // To the end of the line, and negative numbers too: a row number of 100 or a load
    // placeholder such as -8888 needs more than the three columns of the layout, and a
    // placeholder left unresolved must read back as itself, not as "no symbol".
    if (const auto plain = plainColumn(column(line, 44, std::string_view::npos), true)) return *plain;
    std::string text(column(line, 44, std::string_view::npos));
    if (!IsSignedNumStr(text)) return -1;
    auto value = ConvertNumberText(text);
    return value ? *value : -1;
}

std::string LineOperandText(std::string_view line) { return std::string(column(line, 17, 10)); }

std::string LineLabelName(std::string_view line) { return TrimBlanks(column(line, 1, 6)); }

std::string LineOperandName(std::string_view line) {
    std::string name = TrimBlanks(column(line, 17, 6));
    const AddressingMode mode = LineMode(line);
    const std::string_view suffix = mode == kModeIndexedX ? ",X" : mode == kModeIndexedY ? ",Y" : "";
    if (!suffix.empty() && name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
    } else if (!suffix.empty()) {
        // A six-character name pushes its suffix beyond the six columns; a shorter one may
        // have been cut inside it ("NAMES,").
        const std::size_t comma = name.find(',');
        if (comma != std::string::npos) name.resize(comma);
    }
    // Blanks before the suffix ("CNT ,X" in a hand-edited line) are not part of the name.
    return TrimBlanks(name);
}

int LineOperandValue(std::string_view operandText) {
    // The first character is the "$"; the rest is read as hexadecimal.
    if (operandText.empty()) return 0;
    auto value = ConvertHexDigits(operandText.substr(1));
    return value ? *value : 0;
}

}  // namespace hc11
