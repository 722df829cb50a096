#pragma once
// PerformInstruction: the one operation that executes an instruction, for a palette entry
// (the operand is still to be asked for, and the line is recorded afterwards) and for a
// line being run (the operand comes from the line; flow instructions move the current
// line of the instruction list).

#include <cstdint>
#include <string>

#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "machine/ExecutionHost.h"
#include "machine/InstructionSet.h"
#include "machine/Machine.h"
#include "machine/OperandAddressing.h"

namespace hc11 {

class Platform;

class InstructionExecutor {
public:
    InstructionExecutor(Machine& machine, OperandAddressing& addressing, ListBox& instructionList,
                        TextBox& statusBox, ExecutionHost& host, Platform& platform);

    // operand: the no-operand marker for an entry, else the line's operand.
    void PerformInstruction(int mnemonicCode, int reg, std::int32_t& operand, int mode, std::string& operandText,
                            int symbolIndex);
    // MUL, IDIV and FDIV; when entering, records their line (not after a division by zero).
    void MultiplyDivide(bool entering, int mnemonicCode);
    // Running: moves the current line for a taken (or not taken) branch. Entering: turns
    // the chosen target line into the offset the line records.
    void BranchTo(bool running, bool taken, const std::string& operandText, std::int32_t& target);

private:
    // Data instructions; each returns nothing and leaves the display to the caller.
    void loadStore(int code, int reg, std::int32_t& operand, int mode, std::string& text, int& symbol, int width,
                   std::int32_t value);
    void transfer(int code);
    void add(int code, int reg, std::int32_t value);
    void subtract(int code, int reg, std::int32_t value, int width);
    void incrementDecrement(int code, int reg, std::int32_t value, int width, std::int32_t& operand, int mode,
                            std::string& text, int& symbol);
    void clearNegateComplement(int code, int reg, std::int32_t value, std::int32_t& operand, int mode,
                               std::string& text, int& symbol);
    void logic(int code, int reg, std::int32_t value);
    void shift(int code, int reg, std::int32_t value, std::int32_t& operand, int mode, std::string& text,
               int& symbol);
    void decimalAdjust();
    void flagsAndOthers(int code, int reg);
    void pseudo(int code, bool entering, std::int32_t& operand, std::int32_t value);
    // Writes an 8-bit read-modify-write result back to its register or memory byte.
    void writeBack(int reg, std::int32_t result, std::int32_t& operand, int mode, std::string& text, int& symbol);

    // Flow instructions.
    void flow(int code, int reg, bool entering, std::int32_t& target, const std::string& text);
    bool branchTaken(int code) const;
    void pushReturnLine();
    void push(int reg);
    void pull(int reg);
    // Stack bytes outside the RAM are reported and skipped.
    void writeStackByte(std::int32_t address, std::int32_t value);
    std::int32_t readStackByte(std::int32_t address);
    void selectLineIfInList(std::int32_t line);

    void display(const Instruction& instruction, int code, int reg);
    void record(int code, int reg, std::int32_t operand, int mode, const std::string& text, int symbol);

    Machine& machine_;
    OperandAddressing& addressing_;
    ListBox& list_;
    TextBox& status_;
    ExecutionHost& host_;
    Platform& platform_;
};

}  // namespace hc11
