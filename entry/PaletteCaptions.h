// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The captions of the mnemonic buttons: as designed, and as the register, addressing mode
// and shift direction make them (ldaa, ldab, inc, asra, ldx, pshy, outb).

#include <optional>
#include <string>
#include <string_view>

#include "machine/Codes.h"

namespace hc11 {

std::string_view InitialCaption(MnemonicCode mnemonicCode);

// The caption for the options; no value leaves the caption as it stands. Memory-capable
// accumulator buttons carry the register letter in immediate mode only (inca, but inc for
// a memory byte), and the shifts carry the direction ('l' or 'r').
std::optional<std::string> CaptionFor(MnemonicCode mnemonicCode, Register reg, AddressingMode mode, char direction);

// CaptionFor, worked out once for every register, mode and direction: the palette follows
// every running line, so an option click must cost no more than a lookup.
const std::optional<std::string>& CachedCaption(MnemonicCode mnemonicCode, Register reg, AddressingMode mode,
                                                char direction);

}  // namespace hc11
