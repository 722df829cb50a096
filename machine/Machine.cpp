#include "machine/Machine.h"

#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

void Machine::setRegister(int code, std::int32_t value) {
    if (code < 0 || code >= kRegisterCount) return;
    if (code == kRegCCR) steady_ = false;
    // Whatever an instruction computed, a register holds only its width; PC is a line index.
    if (code != kRegPC) value &= (1 << kRegisters[static_cast<std::size_t>(code)].width) - 1;
    registers_[static_cast<std::size_t>(code)] = value;
    if (code == kRegA || code == kRegB) {
        registers_[kRegD] = registers_[kRegA] * 256 + registers_[kRegB];
    } else if (code == kRegD) {
        const std::int32_t d = value & 0xFFFF;
        registers_[kRegA] = d / 256;
        registers_[kRegB] = d % 256;
    }
}

void Machine::changeFlag(int position, char digit) {
    if (position < 1 || position > kFlagPositions) return;
    const int entry = digit == '1' ? 1 : 0;
    std::int32_t value = 0;
    if (display_) {
        value = display_->ccrValueWith(position, digit);
    } else {
        value = registers_[kRegCCR] & 0xFF;
        const int bit = CcrBit(position);
        if (bit >= 0) value = entry ? (value | (1 << bit)) : (value & ~(1 << bit));
    }
    flags_[static_cast<std::size_t>(position)] = entry;
    registers_[kRegCCR] = value;
    ShowRegister(kRegCCR);
    RefreshFlags(kRegCCR);
}

void Machine::SetNZ(int code) {
    const std::int32_t value = reg(code);
    setFlagTo(kFlagZ, value == 0);
    setFlagTo(kFlagN, (value & 0x80) != 0);
}

std::string Machine::FlagsString() const {
    std::string text;
    for (const FlagInfo& f : kFlags) {
        text.push_back(isSet(f.position) ? f.letter : static_cast<char>(f.letter - 'A' + 'a'));
    }
    return text;
}

void Machine::rereadFlags(std::uint8_t ccrBits) {
    const bool n = (ccrBits >> 3) & 1, z = (ccrBits >> 2) & 1, v = (ccrBits >> 1) & 1, c = ccrBits & 1;
    flags_[kFlagH] = (ccrBits >> 5) & 1;
    flags_[kFlagN] = n;
    flags_[kFlagZ] = z;
    flags_[kFlagV] = v;
    flags_[kFlagC] = c;
    ConditionSummary& s = conditions_;
    s.signedLess = n != v;
    s.signedLessOrEqual = z || (n != v);
    s.signedGreaterOrEqual = !(n != v);
    s.signedGreater = !(z || (n != v));
    s.unsignedLower = c;
    s.unsignedLowerOrSame = c || z;
    s.unsignedHigherOrSame = !c;
    s.unsignedHigher = !(c || z);
}

void Machine::RefreshFlags(int code) {
    if (display_) {
        display_->RefreshFlags(code);
    } else {
        rereadFlags(static_cast<std::uint8_t>(registers_[kRegCCR] & 0xFF));
    }
}

void Machine::ShowPC(int selectedLine) {
    registers_[kRegPC] = selectedLine;
    ShowRegister(kRegPC);
    RefreshFlags(kRegPC);
}

std::string Machine::hexText(int code) const {
    if (display_) return display_->hexText(code);
    return Num2HexStr(reg(code), code >= 0 && code < kRegisterCount ? kRegisters[static_cast<std::size_t>(code)].width : 8);
}

std::int32_t Machine::ReadMemory(int address, int width) {
    const int last = width == 16 ? address + 1 : address;
    if (address < 0 || last > kLastAddress) return 0;
    if (onPortRead) {
        for (int a = address; a <= last; ++a) onPortRead(a);
    }
    if (width == 16) return ram_[static_cast<std::size_t>(address)] * 256 + ram_[static_cast<std::size_t>(address) + 1];
    return ram_[static_cast<std::size_t>(address)];
}

void Machine::MemoryWritten(int address) {
    if (address < 0 || address > kLastAddress) return;
    if (onPortWritten) onPortWritten(address);
    if (onGridWritten) onGridWritten(address);
}

void Machine::startUp(Platform& platform) {
    platform.seedRandomFromClock();
    auto randomBelow = [&](int limit) {
        const int value = static_cast<int>(platform.nextRandom() * limit);
        return value < 0 ? 0 : (value >= limit ? limit - 1 : value);
    };
    setRegister(kRegA, randomBelow(255));
    setRegister(kRegB, randomBelow(255));
    registers_[kRegCCR] = 0;
    registers_[kRegPC] = randomBelow(511);
    registers_[kRegX] = randomBelow(65535);
    registers_[kRegY] = randomBelow(65535);
    registers_[kRegSP] = randomBelow(65535);
    ram_.fill(0);
    // The CCR first, so every refresh below reads clear flags.
    ShowRegister(kRegCCR);
    for (int code = 0; code < kRegisterCount; ++code) {
        ShowRegister(code);
        RefreshFlags(code);
    }
}

}  // namespace hc11
