// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line an entered instruction records, as the line writer takes it.

#include <string>

#include "machine/Codes.h"

namespace hc11 {

struct RecordedLine {
    MnemonicCode code = code::LDA;
    Register reg = kRegNone;
    AddressingMode mode = kModeNone;
    std::string label;
    std::string operandText;
    int symbol = -1;
};

}  // namespace hc11
