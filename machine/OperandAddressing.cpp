// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/OperandAddressing.h"

#include "machine/MachineMessages.h"
#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

// Turns an operand and its addressing mode into a value, or carries out a store. fetchOrStore
// leads: it refuses unusable modes, resolves or asks for the operand as its state demands, and
// checks its range. Immediate and target operands are then returned as they are, while the others
// go to access, which works out the address and touches the RAM. A refusal shows a message and
// yields 0. The operand is changed in place, and the returned state tells the caller how it now
// stands.
OperandAddressing::OperandAddressing(Machine& machine, const SymbolLookup& symbols, Platform& platform)
    : machine_(machine), symbols_(symbols), platform_(platform) {}

// Judges the operand as written, without showing anything. An index register is not added here, so
// an indexed offset that passes can still lead outside the RAM; access tests the final address.
RangeFault FindRangeFault(std::int32_t operand, AddressingMode mode, int width) {
    if (mode == kModeTarget) return RangeFault::None;
    if (mode == kModeImmediate && width == 8 && (operand > 0xFF || operand < 0)) return RangeFault::Immediate8;
    if (mode == kModeImmediate && width == 16 && (operand > 0xFFFF || operand < 0)) return RangeFault::Immediate16;
    if ((mode == kModeDirect || mode == kModeIndexedX || mode == kModeIndexedY) && (operand > 0xFF || operand < 0))
        return RangeFault::DirectOrOffset;
    // A word at 0x1FE fills 0x1FE and 0x1FF, the last two bytes. 0x1FF itself therefore passes
    // only for a single byte.
    if (mode == kModeExtended && (operand > 0x1FE || operand < 0) && !(width == 8 && operand == 0x1FF))
        return RangeFault::Extended;
    return RangeFault::None;
}

std::optional<std::int32_t> LookUpSymbol(const SymbolLookup& symbols, int symbol, AddressingMode mode) {
    // Rows below 0 are the file reader's placeholders, never a row.
    const bool label = mode == kModeTarget;
    // The mode picks the table: a target is a label and yields its line, while other modes take an
    // equate's value.
    const int rows = label ? symbols.labelRows() : symbols.equateRows();
    if (symbol < 0 || symbol >= rows) return std::nullopt;
    return label ? symbols.labelLineAt(symbol) : symbols.equateValueAt(symbol);
}

bool OperandAddressing::rangeCheckFails(std::int32_t operand, AddressingMode mode, int width) {
    // Returns true so that each case can show its text and report the failure in one statement;
    // the caller puts in the 0 the texts promise.
    auto refuse = [&](const char* text) {
        platform_.showMessage(messageBox(text, MsgButtons::OK, MsgIcon::Exclamation, "Error!"));
        return true;
    };
    switch (FindRangeFault(operand, mode, width)) {
        case RangeFault::None: return false;
        case RangeFault::Immediate8: return refuse("Imm Value must be <= $ff  Will use 0");
        case RangeFault::Immediate16:
            return refuse("Imm Value/Direct Address/Indexed Offset must be <= $ffff  Will use 0");
        case RangeFault::DirectOrOffset: return refuse("Direct Address/Indexed Offset must be <= $ff  Will use 0");
        case RangeFault::Extended: msg::ShowExtendedAddressError(platform_); return true;
    }
    return false;
}

void OperandAddressing::resolveSymbol(Operand& operand, AddressingMode mode) {
    // -1 marks a plain number, whose value stands. Other negative symbols go on to the lookup,
    // fail there and are reported.
    if (operand.symbol == -1) return;
    if (const std::optional<std::int32_t> value = LookUpSymbol(symbols_, operand.symbol, mode)) {
        operand.value = *value;
        return;
    }
    platform_.showMessage(messageBox(std::string(mode == kModeTarget ? "Address Label " : "Data Label ") +
                                         operand.text + " as indexed not found",
                                     MsgButtons::OKCancel, MsgIcon::None, "Error"));
    // 0 is in range for every mode, so the instruction carries on with it after the message: in
    // direct mode it will access address 0.
    operand.value = 0;
}

Fetched OperandAddressing::fetchOrStore(bool store, StoreFlags flags, Operand& operand, OperandState state,
                                        AddressingMode mode, std::int32_t storeValue, int width, OperandEntry* entry) {
    Fetched f{0, state};
    // Tested before the state is looked at, so an entry is not asked for an operand that could not
    // be used.
    if (store && mode == kModeImmediate) [[unlikely]] {
        platform_.showMessage(messageBox("Can't use Immediate mode for store.", MsgButtons::OKCancel, MsgIcon::None,
                                         "Gotcha"));
        return f;
    }
    // Relies on the modes being numbered in one run from immediate to target.
    if (mode < kModeImmediate || mode > kModeTarget) [[unlikely]] {
        msg::ShowIllegalModeError(platform_, mode);
        return f;
    }

    switch (f.state) {
        case OperandState::FromLine: resolveSymbol(operand, mode); break;
        case OperandState::Ask: {
            const OperandAnswer answer = entry ? entry->obtainOperand(mode, width) : OperandAnswer{};
            operand = answer.asOperand();
            // An answer that skips checks becomes Placeholder if its symbol is -9999 or -8888,
            // otherwise Unchecked. An ordinary answer becomes Answered and is still range-checked
            // below.
            f.state = !answer.skipRangeChecks                  ? OperandState::Answered
                      : IsPlaceholderSymbol(answer.symbolIndex) ? OperandState::Placeholder
                                                               : OperandState::Unchecked;
            break;
        }
        case OperandState::Answered:
        case OperandState::Unchecked:
        case OperandState::Placeholder:
        case OperandState::Refused:
        case OperandState::Checked: break;
    }
    // Leaves before any memory access, so a store in these states writes nothing and changes no
    // flags.
    if (f.state == OperandState::Placeholder || f.state == OperandState::Refused) {
        operand.value = 0;
        return f;
    }

    // These states skip only the check of the operand itself; the address test in access still
    // applies to them.
    const bool checked = f.state == OperandState::Unchecked || f.state == OperandState::Checked;
    if (!checked && rangeCheckFails(operand.value, mode, width)) [[unlikely]] {
        operand.value = 0;
        return f;
    }
    if (mode == kModeImmediate || mode == kModeTarget) {
        f.value = operand.value;
        return f;
    }

    return access(store, flags, operand, f.state, mode, storeValue, width);
}

Fetched OperandAddressing::access(bool store, StoreFlags flags, Operand& operand, OperandState state, AddressingMode mode,
                                  std::int32_t storeValue, int width) {
    Fetched f{0, state};
    std::int32_t address = operand.value;
    // The sum is not wrapped to 16 bits: X at 0x1F0 with offset 0x10 gives 0x200, one past the
    // RAM, and is refused below.
    if (mode == kModeIndexedX) address = machine_.reg(kRegX) + operand.value;
    if (mode == kModeIndexedY) address = machine_.reg(kRegY) + operand.value;
    // An index register can point the access beyond the RAM; it is refused like an
    // extended address (a word needs two bytes).
    const int lastByte = width == 16 ? address + 1 : address;
    if (address < 0 || lastByte > kLastAddress) [[unlikely]] {
        msg::ShowExtendedAddressError(platform_);
        operand.value = 0;
        // The operand no longer holds what its line's decode checked: a write-back after
        // this fetch resolves it again, as it does for any line.
        if (f.state == OperandState::Checked) f.state = OperandState::FromLine;
        return f;
    }

    if (store) {
        if (width == 16) {
            // High byte first: 0x1234 puts 0x12 at address and 0x34 after it. Both bytes are
            // stored before either is announced, so a follower of the first notice already finds
            // the whole word.
            machine_.writeRam(address, storeValue / 256);
            machine_.writeRam(address + 1, storeValue % 256);
            machine_.MemoryWritten(address + 1);
            machine_.MemoryWritten(address);
        } else {
            machine_.writeRam(address, storeValue);
            machine_.MemoryWritten(address);
        }
        using F = Machine::FlagValue;
        // A flags choice that matches neither branch leaves the flags alone.
        if (flags == StoreFlags::Taught) [[likely]] {
            machine_.setFlagsTo(F{kFlagV, false}, F{kFlagZ, storeValue == 0}, F{kFlagN, storeValue > 127});
        } else if (flags == StoreFlags::TopBit) {
            // N follows the top bit of the width stored: 0x0080 sets it as a byte but not as a
            // word.
            const std::int32_t topBit = width == 16 ? 0x8000 : 0x80;
            machine_.setFlagsTo(F{kFlagV, false}, F{kFlagZ, storeValue == 0}, F{kFlagN, (storeValue & topBit) != 0});
        }
    }
    // A store is read back as well, so its result is what the RAM holds after the write hooks, and
    // the port-read hook runs for it too.
    f.value = machine_.ReadMemory(address, width);
    return f;
}

}  // namespace hc11
