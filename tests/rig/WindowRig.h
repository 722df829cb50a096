// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window model over a scripted platform, loaded and ready, with shorthands for
// setting up machine state in tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "machine/OperandEntry.h"
#include "tests/support/CodePrinting.h"
#include "tests/support/ScriptedPlatform.h"
#include "tests/rig/WindowSide.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::test {

class WindowRig {
public:
    WindowRig();

    ScriptedPlatform platform;
    frmCPU_68HC11 form{platform};
    // Its controls, subsystems and rooms, which the tests drive directly.
    MainWindowParts& parts = WindowSide::of(form);
    Machine& machine() { return parts.machine; }

    // Sets a register (D splits into A and B) and shows it as an edit of the panel would.
    void setReg(Register code, std::int32_t value);
    // Sets N, Z, V, C and H from letters: upper case set, lower case clear ("NzvC").
    void setFlags(std::string_view letters);
    void setRam(int address, int value);
    // A palette entry as a person makes it: the register and mode options (no mode leaves
    // it), the button, and the platform's input boxes answered in order.
    void clickPalette(MnemonicCode code, Register reg, AddressingMode mode,
                      std::initializer_list<std::string> answers = {});
    // Appends a line as the palette would write it.
    void addLine(MnemonicCode code, Register reg = kRegNone, AddressingMode mode = kModeNone,
                 std::string_view operandText = "",
                 int symbol = -1, std::string_view label = "");
    // LDAA #$03; STAA $0010; DECA; CMPA #$00; BNE back to DECA: a run from the first line
    // processes 11 lines and ends on the last with A at 0.
    void addCountdownLoop();
    // Runs a line's instruction as the run controller does, with the line selected: the
    // palette mirrors it, and the outcome moves the selection and the current register.
    void execute(MnemonicCode code, Register reg, AddressingMode mode, std::int32_t operand,
                 std::string operandText = "", int symbol = -1);

    // GetOPerand2 as a line (a known operand) or an entry (the no-operand marker, asking
    // `questions`) calls it; `operand`, `text` and `symbol` come back as it leaves them.
    std::int32_t fetch(bool store, std::int32_t& operand, AddressingMode mode, std::int32_t storeValue, std::string& text,
                       int& symbol, int width);
    OperandEntry* questions = nullptr;
};

}  // namespace hc11::test
