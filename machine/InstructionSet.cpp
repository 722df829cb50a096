// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/InstructionSet.h"

namespace hc11 {

const Instruction& InstructionFor(int mnemonicCode) {
    if (mnemonicCode < 0 || mnemonicCode >= kInstructionCount) return kNotImplementedRow;
    return kInstructionSet[static_cast<std::size_t>(mnemonicCode)];
}

bool TakesTargetLine(int mnemonicCode) {
    const OperandKind kind = InstructionFor(mnemonicCode).operand;
    return kind == OperandKind::RelativeTarget || kind == OperandKind::AbsoluteTarget;
}

bool TakesEquateOperand(int mnemonicCode) {
    const OperandKind kind = InstructionFor(mnemonicCode).operand;
    return kind == OperandKind::Value || kind == OperandKind::Modify || kind == OperandKind::Store;
}

}  // namespace hc11
