// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/machinerig/MachineRig.h"

#include "tests/machinerig/MachineSetup.h"

#include <algorithm>

namespace hc11::test {

bool WrittenCells::heard(int address) const {
    return std::find(addresses.begin(), addresses.end(), address) != addresses.end();
}

MachineRig::MachineRig()
    : panel(machineModel, RegisterBoxes::Of(binary, hex, character, carry, conditions)),
      addressing(machineModel, symbols, platform),
      executor(machineModel, addressing, output, platform) {
    machineModel.attachMemoryDisplay(&written);
    output.printed.connect([this](char c) { printed.push_back(c); });
    output.cleared.connect([this] { printed.push_back('|'); });
    machineModel.startUp(platform);
    platform.clearShown();
}

void MachineRig::setReg(Register code, std::int32_t value) { SetShownRegister(machine(), code, value); }

void MachineRig::setFlags(std::string_view letters) { SetFlagLetters(machine(), letters); }

void MachineRig::setRam(int address, int value) { SetShownRam(machine(), address, value); }

void MachineRig::execute(MnemonicCode code, Register reg, AddressingMode mode, std::int32_t operand,
                         std::string operandText, int symbol) {
    ExecutionRequest request;
    request.code = code;
    request.reg = reg;
    request.mode = mode;
    request.invocation = Invocation::Run;
    request.operand = Operand{operand, std::move(operandText), symbol};
    request.shiftRight = shiftRight;
    request.selectedLine = selected_;
    request.lineCount = lineCount_;
    const Outcome outcome = executor.PerformInstruction(request);
    if (outcome.currentRegister != kRegNone) currentRegister = outcome.currentRegister;
    if (outcome.selectLine >= 0) selected_ = outcome.selectLine;
}

std::int32_t MachineRig::fetch(bool store, std::int32_t& operand, AddressingMode mode, std::int32_t storeValue,
                               std::string& text, int& symbol, int width) {
    const bool asking = operand == kNoOperand;
    Operand op{asking ? 0 : operand, text, symbol};
    const Fetched f = addressing.GetOPerand2(store, op, asking ? OperandState::Ask : OperandState::FromLine, mode,
                                             storeValue, width, questions);
    operand = op.value;
    text = op.text;
    symbol = op.symbol;
    return f.value;
}

}  // namespace hc11::test
