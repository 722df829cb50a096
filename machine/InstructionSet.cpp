// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/InstructionSet.h"

namespace hc11 {

// Finds a mnemonic code's table row, with one shared row for unknown codes, and tells from its
// operand kind what a line's operand may refer to.
const Instruction& InstructionFor(MnemonicCode mnemonicCode) {
    if (!IsInstructionRow(mnemonicCode)) return kNotImplementedRow;
    return kInstructionSet[IndexOf(mnemonicCode)];
}

// RTS answers false: it is a jump, but its operand kind is None.
bool TakesTargetLine(MnemonicCode mnemonicCode) {
    const OperandKind kind = InstructionFor(mnemonicCode).operand;
    return kind == OperandKind::RelativeTarget || kind == OperandKind::AbsoluteTarget;
}

bool TakesEquateOperand(MnemonicCode mnemonicCode) {
    const OperandKind kind = InstructionFor(mnemonicCode).operand;
    return kind == OperandKind::Value || kind == OperandKind::Modify || kind == OperandKind::Store;
}

}  // namespace hc11
