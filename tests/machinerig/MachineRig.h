// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine on its own, for the instruction tests: the machine with its register panel
// over boxes of its own, operand addressing over a plain symbol lookup, the executor with
// its output collected, and a scripted platform. The program is only its length and its
// selected line; the palette is only its register and shift direction.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "controls/TextBox.h"
#include "machine/InstructionExecutor.h"
#include "machine/Machine.h"
#include "machine/MemoryDisplay.h"
#include "machine/OperandAddressing.h"
#include "machine/ProgramOutput.h"
#include "machine/RegisterPanel.h"
#include "machine/SymbolLookup.h"
#include "tests/support/CodePrinting.h"
#include "tests/support/ScriptedPlatform.h"

namespace hc11::test {

// Address labels (the line each marks) and equates (their values), by row.
class PlainSymbols final : public SymbolLookup {
public:
    int addAddressLabel(int line) {
        labelLines_.push_back(line);
        ++revision_;
        return static_cast<int>(labelLines_.size()) - 1;
    }
    void setLabelLine(int row, int line) {
        labelLines_.at(static_cast<std::size_t>(row)) = line;
        ++revision_;
    }
    int addEquate(std::int32_t value) {
        equateValues_.push_back(value);
        ++revision_;
        return static_cast<int>(equateValues_.size()) - 1;
    }

    int labelRows() const override { return static_cast<int>(labelLines_.size()); }
    int labelLineAt(int row) const override { return labelLines_.at(static_cast<std::size_t>(row)); }
    int equateRows() const override { return static_cast<int>(equateValues_.size()); }
    std::int32_t equateValueAt(int row) const override { return equateValues_.at(static_cast<std::size_t>(row)); }
    std::uint64_t revision() const override { return revision_; }

private:
    std::vector<int> labelLines_;
    std::vector<std::int32_t> equateValues_;
    std::uint64_t revision_ = 0;
};

// The RAM cells the machine said it wrote, in order.
class WrittenCells final : public MemoryDisplay {
public:
    void MemoryWritten(int address) override { addresses.push_back(address); }
    bool heard(int address) const;
    std::vector<int> addresses;
};

class MachineRig {
public:
    MachineRig();
    MachineRig(const MachineRig&) = delete;
    MachineRig& operator=(const MachineRig&) = delete;

    ScriptedPlatform platform;
    Machine machineModel;
    std::array<TextBox, kRegisterCount> binary;  // the panel's binary boxes
    std::array<TextBox, kRegisterCount> hex;     // and hexadecimal boxes
    std::array<TextBox, 2> character;            // A's and B's character boxes
    std::array<TextBox, 2> carry;
    TextBox conditions;
    RegisterPanel panel;
    WrittenCells written;
    PlainSymbols symbols;
    OperandAddressing addressing;
    ProgramOutput output;
    InstructionExecutor executor;
    std::string printed;  // every character OUTA told, '|' where it cleared

    Machine& machine() { return machineModel; }

    // Sets a register (D splits into A and B) and shows it as an edit of the panel would.
    void setReg(Register code, std::int32_t value);
    // Sets N, Z, V, C and H from letters: upper case set, lower case clear ("NzvC").
    void setFlags(std::string_view letters);
    void setRam(int address, int value);

    // The program: this many lines, one of them selected (-1 for none).
    void addLine() { ++lineCount_; }
    void selectLine(int line) { selected_ = line; }
    int selectedLine() const { return selected_; }
    int lineCount() const { return lineCount_; }

    // The palette's shift direction and current register.
    bool shiftRight = false;
    Register currentRegister = kRegNone;

    // Runs a line's instruction as the run controller does, with the line selected; the
    // outcome moves the selection and the current register.
    void execute(MnemonicCode code, Register reg, AddressingMode mode, std::int32_t operand,
                 std::string operandText = "", int symbol = -1);

    // GetOPerand2 as a line (a known operand) or an entry (the no-operand marker, asking
    // `questions`) calls it; `operand`, `text` and `symbol` come back as it leaves them.
    std::int32_t fetch(bool store, std::int32_t& operand, AddressingMode mode, std::int32_t storeValue, std::string& text,
                       int& symbol, int width);
    OperandEntry* questions = nullptr;

private:
    int lineCount_ = 0;
    int selected_ = -1;
};

}  // namespace hc11::test
