#include "tests/rig/WindowRig.h"

namespace hc11::test {

WindowRig::WindowRig() {
    form.Form_Load();
    platform.clearShown();
}

void WindowRig::setReg(int code, std::int32_t value) {
    machine().setRegister(code, value);
    machine().ShowRegister(code);
    machine().RefreshFlags(code);
}

void WindowRig::setFlags(std::string_view letters) {
    for (char c : letters) {
        int position = 0;
        switch (c) {
            case 'N': case 'n': position = kFlagN; break;
            case 'Z': case 'z': position = kFlagZ; break;
            case 'V': case 'v': position = kFlagV; break;
            case 'C': case 'c': position = kFlagC; break;
            case 'H': case 'h': position = kFlagH; break;
            default: continue;
        }
        machine().setFlagTo(position, c >= 'A' && c <= 'Z');
    }
}

void WindowRig::setRam(int address, int value) {
    machine().writeRam(address, value);
    machine().MemoryWritten(address);
}

void WindowRig::addLine(int code, std::string_view operandText, int mode, int reg, int symbol, std::string_view label) {
    form.lines.WriteInstructionLine(code, label, operandText, mode, reg, symbol);
}

void WindowRig::execute(int code, int reg, std::int32_t operand, int mode, std::string operandText, int symbol) {
    form.executor.PerformInstruction(code, reg, operand, mode, operandText, symbol);
}

}  // namespace hc11::test
