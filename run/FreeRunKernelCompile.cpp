// SPDX-License-Identifier: GPL-3.0-or-later
// What each line compiles to for the free run's kernel: the instructions it takes, by code,
// and what it settles of each line ahead.

#include <algorithm>
#include <iterator>
#include <optional>

#include "run/BranchConditions.h"
#include "run/FreeRunKernel.h"

namespace hc11 {

namespace {

using Kind = FreeRunKernel::Kind;
using Source = FreeRunKernel::Source;
using Op = FreeRunKernel::Op;
using branch_conditions::BranchRule;
using branch_conditions::kBranchRules;

constexpr unsigned kC = FreeRunKernel::kC, kV = FreeRunKernel::kV;

// The data instructions taken, by code: the kind for an 8-bit accumulator and for X or Y.
struct DataRule {
    MnemonicCode code;
    Kind onAccumulator;
    Kind onIndex;
    bool shows;  // the line shows its register
};
constexpr DataRule kDataRules[] = {
    {code::LDA, Kind::Load8, Kind::Leave, true},    {code::LD, Kind::Leave, Kind::Load16, true},
    {code::STA, Kind::Store8, Kind::Leave, false},  {code::ST, Kind::Leave, Kind::Store16, false},
    {code::INC, Kind::Inc8, Kind::Leave, true},     {code::DEC, Kind::Dec8, Kind::Leave, true},
    {code::IN, Kind::Leave, Kind::Inc16, true},     {code::DE, Kind::Leave, Kind::Dec16, true},
    {code::ADD, Kind::Add8, Kind::Leave, true},     {code::ADC, Kind::Adc8, Kind::Leave, true},
    {code::SUB, Kind::Sub8, Kind::Leave, true},     {code::SBC, Kind::Sbc8, Kind::Leave, true},
    {code::CMP, Kind::Cmp8, Kind::Leave, false},    {code::CP, Kind::Leave, Kind::Cp16, false},
    {code::AND, Kind::And8, Kind::Leave, true},     {code::BIT, Kind::Bit8, Kind::Leave, false},
    {code::ORA, Kind::Ora8, Kind::Leave, true},     {code::EOR, Kind::Eor8, Kind::Leave, true},
    {code::CLR, Kind::Clr8, Kind::Leave, true},     {code::COM, Kind::Com8, Kind::Leave, true},
    {code::NEG, Kind::Neg8, Kind::Leave, true},     {code::TST, Kind::Tst8, Kind::Leave, true},
};

// SEC, CLC, SEV and CLV: the CCR bit and the value it takes.
struct FlagRule {
    MnemonicCode code;
    unsigned bit;
    bool on;
};
constexpr FlagRule kFlagRules[] = {
    {code::SEC, kC, true}, {code::CLC, kC, false}, {code::SEV, kV, true}, {code::CLV, kV, false}};

bool Register8(Register reg) { return reg == kRegA || reg == kRegB; }
bool Register16(Register reg) { return reg == kRegX || reg == kRegY; }

// Kinds whose operand is read through the addressing, and those that write memory.
bool TakesValue(Kind kind) {
    switch (kind) {
        case Kind::Load8: case Kind::Load16: case Kind::Add8: case Kind::Adc8: case Kind::Sub8: case Kind::Sbc8:
        case Kind::Cmp8: case Kind::Cp16: case Kind::And8: case Kind::Bit8: case Kind::Ora8: case Kind::Eor8:
            return true;
        default: return false;
    }
}
bool Stores(Kind kind) { return kind == Kind::Store8 || kind == Kind::Store16; }
// Kinds that work on the register itself (mode 0); their memory forms run the usual way.
bool OnRegister(Kind kind) {
    switch (kind) {
        case Kind::Inc8: case Kind::Dec8: case Kind::Clr8: case Kind::Com8: case Kind::Neg8: case Kind::Tst8:
            return true;
        default: return false;
    }
}

std::optional<Source> SourceOf(AddressingMode mode) {
    switch (mode) {
        case kModeImmediate: return Source::Immediate;
        case kModeDirect:
        case kModeExtended: return Source::Address;
        case kModeIndexedX: return Source::IndexedX;
        case kModeIndexedY: return Source::IndexedY;
        default: return std::nullopt;
    }
}

Op CompileData(const DecodedLine& line, Op op) {
    const DecodedOperation& d = line.operation;
    const auto rule = std::find_if(std::begin(kDataRules), std::end(kDataRules),
                                   [&](const DataRule& r) { return r.code == d.code; });
    const Op leave{Kind::Leave};
    if (rule == std::end(kDataRules)) return leave;
    const Kind kind = Register8(d.reg) ? rule->onAccumulator : Register16(d.reg) ? rule->onIndex : Kind::Leave;
    if (kind == Kind::Leave) return leave;
    op.kind = kind;
    op.reg = static_cast<std::uint8_t>(IndexOf(d.reg));
    if (rule->shows) op.sets |= 1u << op.reg;
    if (kind == Kind::Inc16 || kind == Kind::Dec16) return op;  // the register, whatever the mode
    if (OnRegister(kind)) return d.mode == kModeImmediate ? op : leave;
    // An operand checked when the line was decoded; a store takes no immediate value.
    const std::optional<Source> source = SourceOf(d.mode);
    if (!source || d.state != OperandState::Checked) return leave;
    if (Stores(kind) && *source == Source::Immediate) return leave;
    if (!TakesValue(kind) && !Stores(kind)) return leave;
    op.source = *source;
    op.operand = d.operand;
    return op;
}

}  // namespace

Op FreeRunKernel::Compile(const DecodedLine& line, int index, int count, const Breakpoints* breakpoints) {
    const Op leave{Kind::Leave};
    if (breakpoints && breakpoints->has(index)) return leave;
    Op op;
    op.next = index + 1;
    const LineFields& f = line.fields;
    if (f.reg == kRegA || f.reg == kRegB || f.reg == kRegD) {
        op.keeps &= ~FreeRunKernel::kMirroredRegister;
        op.sets |= static_cast<std::uint32_t>(IndexOf(f.reg) + 1) << 8;
    }
    if (IsModeOption(f.mode)) {
        op.keeps &= ~FreeRunKernel::kMirroredMode;
        op.sets |= static_cast<std::uint32_t>(NumberOf(f.mode) + 1) << 16;
    }
    const DecodedOperation& d = line.operation;
    const bool lastLine = index + 1 >= count;
    switch (line.step) {
        case RunStep::Stop: return leave;
        case RunStep::Text:
            // A line that leaves the selection where it is ends the run.
            if (lastLine) return leave;
            op.kind = Kind::Pass;
            op.keeps = ~0u;
            op.sets = 0;
            return op;
        case RunStep::Moves: {
            if (d.state != OperandState::Checked) return leave;
            std::int32_t target = d.operand;
            if (d.code == code::JMP) {
                op.kind = Kind::Jump;
            } else {
                const auto rule = std::find_if(std::begin(kBranchRules), std::end(kBranchRules),
                                               [&](const BranchRule& r) { return r.code == d.code; });
                if (rule == std::end(kBranchRules)) return leave;  // BSR, JSR, RTS: the stack
                op.kind = Kind::Branch;
                op.operand = static_cast<std::int32_t>(rule - std::begin(kBranchRules));
                // A recorded offset is an 8-bit two's complement number counted from the next
                // line; a label names its line.
                if (d.symbol == -1) target = index + 1 + (target >= 128 ? target - 256 : target);
                // Not taken on the last line, a branch leaves the selection: the run ends.
                if (d.code != code::BRA && lastLine) return leave;
            }
            // A target outside the list, or the line itself, ends the run.
            if (target < 0 || target >= count || target == index) return leave;
            op.target = target;
            return op;
        }
        case RunStep::Next: break;
    }
    if (lastLine) return leave;
    if (d.code == code::NOP || d.code == code::EQU) {
        op.kind = Kind::Nop;
        return op;
    }
    for (const FlagRule& rule : kFlagRules) {
        if (rule.code != d.code) continue;
        op.kind = Kind::Flag;
        op.operand = static_cast<std::int32_t>(rule.bit);
        op.target = rule.on ? static_cast<std::int32_t>(rule.bit) : 0;
        return op;
    }
    return CompileData(line, op);
}

}  // namespace hc11
