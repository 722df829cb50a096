// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which mnemonic buttons the register option shows: each button follows one rule.

#include <optional>

#include "machine/Codes.h"

namespace hc11 {

enum class RegisterRule {
    Unchanged,       // follows no register
    Accumulator,     // A and B
    WordRegister,    // D, X, Y and SP; IN and DE not with D, CP not with SP
    IndexTransfer,   // D, X, Y and SP
    Stack,           // all but D and SP
    MultiplyDivide,  // A, B, D and X
    WordShift,       // D
    Always,
    Output,          // OUTA: shares the last cell of the Minus Plus set with FCB
    Never,           // the two codes without a button of their own
};

RegisterRule RuleOf(MnemonicCode mnemonicCode);

// Whether the button shows with the register; no value leaves it as it stands.
std::optional<bool> ShownForRegister(MnemonicCode mnemonicCode, Register reg);

// The accumulators own the character output cell; the other registers get FCB there.
bool OutputsCharacters(Register reg);

}  // namespace hc11
