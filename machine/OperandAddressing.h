#pragma once
// Operand fetching and storing: symbol resolution through the tables, the range checks
// with their messages, the effective address of every mode, and the memory access with
// the flags a store sets.

#include <cstdint>
#include <string>

#include "machine/Machine.h"
#include "machine/OperandEntry.h"
#include "machine/SymbolLookup.h"

namespace hc11 {

class Platform;

class OperandAddressing {
public:
    OperandAddressing(Machine& machine, const SymbolLookup& symbols, Platform& platform);

    // Where entries take their operands; until one is attached an entry reads as a
    // cancelled question (operand 0).
    void setOperandEntry(OperandEntry* entry) { entry_ = entry; }
    OperandEntry* operandEntry() const { return entry_; }

    // Returns the operand's value: the immediate value or target, or the memory contents.
    // With store on, first writes storeValue at the effective address. On return `operand`
    // holds the resolved operand (a symbol's value replaces the number that came in).
    std::int32_t GetOPerand2(bool store, std::int32_t& operand, int mode, std::int32_t storeValue,
                             std::string& operandText, int& symbolIndex, int width);
    void PutOperand(std::int32_t& operand, int mode, std::int32_t storeValue, std::string& operandText,
                    int& symbolIndex, int width);

private:
    bool rangeCheckFails(std::int32_t operand, int mode, int width);
    void reportExtendedAddress();

    Machine& machine_;
    const SymbolLookup& symbols_;
    Platform& platform_;
    OperandEntry* entry_ = nullptr;
};

}  // namespace hc11
