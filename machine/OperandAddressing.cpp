#include "machine/OperandAddressing.h"

#include "machine/MachineMessages.h"
#include "platform/Platform.h"
#include "numtext/NumberText.h"

namespace hc11 {

OperandAddressing::OperandAddressing(Machine& machine, const SymbolLookup& symbols, Platform& platform)
    : machine_(machine), symbols_(symbols), platform_(platform) {}

void OperandAddressing::reportExtendedAddress() {
    msg::ShowExtendedAddressError(platform_);
}

bool OperandAddressing::rangeCheckFails(std::int32_t operand, int mode, int width) {
    auto refuse = [&](const char* text) {
        platform_.showMessage(messageBox(text, MsgButtons::OK, MsgIcon::Exclamation, "Error!"));
        return true;
    };
    if (mode == kModeTarget) return false;
    if (mode == kModeImmediate && width == 8 && (operand > 0xFF || operand < 0))
        return refuse("Imm Value must be <= $ff  Will use 0");
    if (mode == kModeImmediate && width == 16 && (operand > 0xFFFF || operand < 0))
        return refuse("Imm Value/Direct Address/Indexed Offset must be <= $ffff  Will use 0");
    if ((mode == kModeDirect || mode == kModeIndexedX || mode == kModeIndexedY) && (operand > 0xFF || operand < 0))
        return refuse("Direct Address/Indexed Offset must be <= $ff  Will use 0");
    if (mode == kModeExtended && (operand > 0x1FE || operand < 0) && !(width == 8 && operand == 0x1FF)) {
        reportExtendedAddress();
        return true;
    }
    return false;
}

std::int32_t OperandAddressing::GetOPerand2(bool store, std::int32_t& operand, int mode, std::int32_t storeValue,
                                            std::string& operandText, int& symbolIndex, int width) {
    if (store && mode == kModeImmediate) {
        platform_.showMessage(messageBox("Can't use Immediate mode for store.", MsgButtons::OKCancel, MsgIcon::None,
                                         "Gotcha"));
        return 0;
    }
    if (mode < 0 || mode > kModeTarget) {
        platform_.showMessage(messageBox("Error, illegal address mode in GetOPerand2 : " + SignedDecimal(mode),
                                         MsgButtons::OK, MsgIcon::None, ""));
        return 0;
    }

    bool checksApply = true;
    if (operand != kNoOperand) {
        if (symbolIndex != -1) {
            // Rows below 0 are the file reader's placeholders, never a row.
            const bool label = mode == kModeTarget;
            const int rows = label ? symbols_.labelRows() : symbols_.equateRows();
            if (symbolIndex >= 0 && symbolIndex < rows) {
                operand = label ? symbols_.labelLineAt(symbolIndex) : symbols_.equateValueAt(symbolIndex);
            } else {
                platform_.showMessage(messageBox(std::string(label ? "Address Label " : "Data Label ") + operandText +
                                                     " as indexed not found",
                                                 MsgButtons::OKCancel, MsgIcon::None, "Error"));
                operand = 0;
            }
        }
    } else {
        OperandAnswer answer = entry_ ? entry_->obtainOperand(mode, width) : OperandAnswer{};
        operand = answer.operand;
        operandText = std::move(answer.operandText);
        symbolIndex = answer.symbolIndex;
        checksApply = !answer.skipRangeChecks;
    }

    if (checksApply && rangeCheckFails(operand, mode, width)) {
        operand = 0;
        return 0;
    }

    if (mode == kModeImmediate || mode == kModeTarget) return operand;

    std::int32_t address = operand;
    if (mode == kModeIndexedX) address = machine_.reg(kRegX) + operand;
    if (mode == kModeIndexedY) address = machine_.reg(kRegY) + operand;
    // An index register can point the access beyond the RAM; it is refused like an
    // extended address (a word needs two bytes).
    const int lastByte = width == 16 ? address + 1 : address;
    if (address < 0 || lastByte > kLastAddress) {
        reportExtendedAddress();
        operand = 0;
        return 0;
    }

    if (store) {
        if (width == 16) {
            machine_.writeRam(address, storeValue / 256);
            machine_.writeRam(address + 1, storeValue % 256);
            machine_.MemoryWritten(address + 1);
            machine_.MemoryWritten(address);
        } else {
            machine_.writeRam(address, storeValue);
            machine_.MemoryWritten(address);
        }
        machine_.ClearFlag(kFlagV);
        machine_.setFlagTo(kFlagZ, storeValue == 0);
        machine_.setFlagTo(kFlagN, storeValue > 127);
    }
    return machine_.ReadMemory(address, width);
}

void OperandAddressing::PutOperand(std::int32_t& operand, int mode, std::int32_t storeValue,
                                   std::string& operandText, int& symbolIndex, int width) {
    GetOPerand2(true, operand, mode, storeValue, operandText, symbolIndex, width);
}

}  // namespace hc11
