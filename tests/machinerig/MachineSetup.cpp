// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/machinerig/MachineSetup.h"

namespace hc11::test {

void SetShownRegister(Machine& machine, Register code, std::int32_t value) {
    machine.setRegister(code, value);
    machine.ShowRegister(code);
    machine.RefreshFlags(code);
}

void SetFlagLetters(Machine& machine, std::string_view letters) {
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
        machine.setFlagTo(position, c >= 'A' && c <= 'Z');
    }
}

void SetShownRam(Machine& machine, int address, int value) {
    machine.writeRam(address, value);
    machine.MemoryWritten(address);
}

}  // namespace hc11::test
