// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Operand fetching and storing: symbol resolution through the tables, the range checks
// with their messages, the effective address of every mode, and the memory access with
// the flags a store sets.

#include <cstdint>
#include <optional>

#include "machine/FlagRules.h"
#include "machine/Machine.h"
#include "machine/Operand.h"
#include "machine/OperandEntry.h"
#include "machine/SymbolLookup.h"

namespace hc11 {

class Platform;

// What a fetch gives back; the operand itself is left as it now stands (a symbol's value in
// place of the line's number, or an entry's answer).
struct Fetched {
    std::int32_t value = 0;  // the immediate value or target, or the memory contents
    OperandState state = OperandState::FromLine;
};

// The range checks an operand fails, in the order they are made.
enum class RangeFault { None, Immediate8, Immediate16, DirectOrOffset, Extended };
RangeFault FindRangeFault(std::int32_t operand, AddressingMode mode, int width);

// The value behind a symbol row: a label's line for a target (mode 5), else an equate's value.
// No value for a row the table does not have.
std::optional<std::int32_t> LookUpSymbol(const SymbolLookup& symbols, int symbol, AddressingMode mode);

class OperandAddressing {
public:
    OperandAddressing(Machine& machine, const SymbolLookup& symbols, Platform& platform);

    // With store on, first writes storeValue at the effective address, with the taught
    // store flags. `entry` asks the questions of an operand in state Ask; without it such an
    // operand reads as a cancelled question (0).
    Fetched GetOPerand2(bool store, Operand& operand, OperandState state, AddressingMode mode, std::int32_t storeValue,
                        int width, OperandEntry* entry = nullptr) {
        return fetchOrPut(store, StoreFlags::Taught, operand, state, mode, storeValue, width, entry);
    }
    // A store whose flags are `flags`.
    Fetched PutOperand(Operand& operand, OperandState state, AddressingMode mode, std::int32_t storeValue, int width,
                       OperandEntry* entry = nullptr, StoreFlags flags = StoreFlags::Taught) {
        return fetchOrPut(true, flags, operand, state, mode, storeValue, width, entry);
    }

    // The range checks, in order; the first that fails shows its message.
    bool rangeCheckFails(std::int32_t operand, AddressingMode mode, int width);

private:
    Fetched fetchOrPut(bool store, StoreFlags flags, Operand& operand, OperandState state, AddressingMode mode,
                       std::int32_t storeValue, int width, OperandEntry* entry) {
        // A run line's operand was resolved and range-checked when the line was decoded:
        // an immediate value or a target is all there is to it, an address goes straight
        // to the access.
        if (state == OperandState::Checked && mode >= kModeImmediate && mode <= kModeTarget &&
            !(store && mode == kModeImmediate)) [[likely]] {
            if (mode == kModeImmediate || mode == kModeTarget) return Fetched{operand.value, state};
            return access(store, flags, operand, state, mode, storeValue, width);
        }
        return fetchOrStore(store, flags, operand, state, mode, storeValue, width, entry);
    }
    [[gnu::noinline]] Fetched fetchOrStore(bool store, StoreFlags flags, Operand& operand, OperandState state,
                                           AddressingMode mode, std::int32_t storeValue, int width, OperandEntry* entry);
    // The memory access of modes 1 to 4, the operand checked: the store with its flags,
    // then the read.
    Fetched access(bool store, StoreFlags flags, Operand& operand, OperandState state, AddressingMode mode,
                   std::int32_t storeValue, int width);
    void resolveSymbol(Operand& operand, AddressingMode mode);

    Machine& machine_;
    const SymbolLookup& symbols_;
    Platform& platform_;
};

}  // namespace hc11
