// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From a mnemonic as written in assembly source ('LDAA', 'ldx', 'PSHY', 'RTS') to the
// palette's mnemonic code and the register option the replay selects.

#include <string_view>

#include "machine/Codes.h"

namespace hc11 {

inline constexpr MnemonicCode kNotAMnemonic = MnemonicNumbered(-99);

struct MnemonicMatch {
    MnemonicCode code = kNotAMnemonic;
    Register reg = kRegNone;  // the register the word names (A, B, D, X, Y, SP)
    bool operator==(const MnemonicMatch&) const = default;
};

// The word in any case. A last letter A or B of a four-letter word, X or Y after PSH or
// PUL, and D, X, Y or S ending a three-letter word that does not start with "B" name a
// register when the word without it is a mnemonic. Otherwise the whole word is looked up
// (TSX, RTS), naming no register. Not a mnemonic: kNotAMnemonic and no register.
MnemonicMatch MnemonicToCode(std::string_view word);

}  // namespace hc11
