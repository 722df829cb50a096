// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/RegisterEditing.h"

#include <algorithm>
#include <string>

#include "numtext/NumberText.h"

namespace hc11 {

namespace {

int bitsOf(Register reg) { return kRegisters[IndexOf(reg)].width; }

// The right-most `count` characters of the text, padded on the left with "0".
std::string rightMostPadded(std::string_view text, std::size_t count) {
    // With a count of 2, "1234" becomes "34" and "7" becomes "07".
    if (text.size() >= count) return std::string(text.substr(text.size() - count));
    return std::string(count - text.size(), '0') + std::string(text);
}

std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != ' ') out.push_back(c);
    }
    return out;
}

// Pasted text may hold anything: only "1" is a set bit, only a hexadecimal digit has a
// value other than 0.
std::int32_t binaryValue(std::string_view digits) {
    std::int32_t value = 0;
    // "101" runs through 1 and 2 to 5. The text was already cut to the register's width, which
    // bounds the result.
    for (char c : digits) value = value * 2 + (c == '1' ? 1 : 0);
    return value;
}

// A character that is no hexadecimal digit counts as 0.
std::int32_t hexValue(std::string_view digits) {
    std::int32_t value = 0;
    for (char c : digits) value = value * 16 + std::max(HexDigitValue(c), 0);
    return value;
}

// Capitals are missing on purpose: Text2_KeyPress turns A to F into small letters before it asks.
bool isHexDigit(int key) { return (key >= '0' && key <= '9') || (key >= 'a' && key <= 'f'); }

}  // namespace

RegisterEditing::RegisterEditing(Machine& machine, const RegisterBoxes& boxes) : machine_(machine), boxes_(boxes) {
    for (const Register reg : kAllRegisters) {
        const std::size_t i = IndexOf(reg);
        if (boxes_.binary[i]) boxes_.binary[i]->onKeyPress = [this, reg](int& key) { Text1_KeyPress(reg, key); };
        if (boxes_.hex[i]) boxes_.hex[i]->onKeyPress = [this, reg](int& key) { Text2_KeyPress(reg, key); };
    }
}

void RegisterEditing::Text1_KeyPress(Register reg, int& keyAscii) {
    if (keyAscii == '0' || keyAscii == '1') return;
    keyAscii = 0;
    if (!IsRegister(reg) || !boxes_.binary[IndexOf(reg)]) return;
    commitBinary(reg, boxes_.binary[IndexOf(reg)]->text());
}

void RegisterEditing::Text2_KeyPress(Register reg, int& keyAscii) {
    if (keyAscii >= 'A' && keyAscii <= 'F') keyAscii += 'a' - 'A';
    if (isHexDigit(keyAscii)) return;
    keyAscii = 0;
    if (!IsRegister(reg) || !boxes_.hex[IndexOf(reg)]) return;
    commitHex(reg, boxes_.hex[IndexOf(reg)]->text());
}

void RegisterEditing::commitBinary(Register reg, std::string_view text) {
    if (!IsRegister(reg)) return;
    BinToHex(reg, rightMostPadded(withoutBlanks(text), static_cast<std::size_t>(bitsOf(reg))));
    showCommitted(reg);
}

void RegisterEditing::commitHex(Register reg, std::string_view text) {
    if (!IsRegister(reg)) return;
    HexToBin(reg, rightMostPadded(text, static_cast<std::size_t>(bitsOf(reg) / 4)));
    showCommitted(reg);
}

void RegisterEditing::BinToHex(Register reg, std::string_view digits) { machine_.setRegister(reg, binaryValue(digits)); }

void RegisterEditing::HexToBin(Register reg, std::string_view digits) { machine_.setRegister(reg, hexValue(digits)); }

// Showing the register replaces what was typed with the value's own texts: the digits
// regrouped, the other box and, for A and B, the character box.
void RegisterEditing::showCommitted(Register reg) {
    machine_.ShowRegister(reg);
    machine_.RefreshFlags(reg);
}

}  // namespace hc11
