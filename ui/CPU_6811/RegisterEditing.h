// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typing into the register panel: a binary box takes "0" and "1", a hexadecimal box takes
// hexadecimal digits (capitals become small letters). Any other key is swallowed and
// commits the box: its digits become the register's value, the panel shows that value in
// every box of the register, and the flags are refreshed from it.

#include <cstdint>
#include <string_view>

#include "machine/Machine.h"
#include "machine/RegisterPanel.h"

namespace hc11 {

class RegisterEditing {
public:
    // Takes over the key hooks of the binary and hexadecimal boxes.
    RegisterEditing(Machine& machine, const RegisterBoxes& boxes);

    void Text1_KeyPress(Register reg, int& keyAscii);
    void Text2_KeyPress(Register reg, int& keyAscii);

    // Set register `reg` from `text` exactly as committing its box with that
    // text does: for the hexadecimal box the right-most 2 (16-bit: 4) characters, padded
    // with "0"; for the binary box the right-most 8 (16) characters once blanks are gone.
    // Other front ends (the batch runner's start values) set registers this way.
    void commitHex(Register reg, std::string_view text);
    void commitBinary(Register reg, std::string_view text);

private:
    // The register's value from exactly its width's binary (hexadecimal) digits.
    void BinToHex(Register reg, std::string_view digits);
    void HexToBin(Register reg, std::string_view digits);
    // Every box of the register shows the stored value again; then the flags follow.
    void showCommitted(Register reg);

    Machine& machine_;
    RegisterBoxes boxes_;
};

}  // namespace hc11
