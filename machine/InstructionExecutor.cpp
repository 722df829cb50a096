// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/InstructionExecutor.h"

#include "machine/MachineMessages.h"
#include "numtext/NumberText.h"
#include "platform/Platform.h"

namespace hc11 {

// Carries one instruction through fetch, execution, display and, for an entry, the recording of
// its line. PerformDecoded uses the decoded row to pick a performer from a table built at compile
// time, and each performer is the same chain of templates fixed to that row's operand kind, family
// and display rule. The stages pass their results on through one Step: the fetch may change its
// register, mode, width and value, and the later stages read those. An execution that returns
// false ends the chain before anything is shown or recorded. Machine, addressing, output and
// platform are held by reference and must outlive the executor.
InstructionExecutor::InstructionExecutor(Machine& machine, OperandAddressing& addressing, const ProgramOutput& output,
                                         Platform& platform)
    : machine_(machine), addressing_(addressing), output_(output), platform_(platform) {}

Outcome InstructionExecutor::PerformInstruction(ExecutionRequest& request) {
    Outcome outcome;
    // An entry asks for its operand, while a run takes it from the line; the state tells the
    // addressing which.
    const OperandState state = request.invocation == Invocation::Entry ? OperandState::Ask : OperandState::FromLine;
    PerformDecoded(DecodeOperation(request.code, request.reg, request.mode, state), request, outcome);
    return outcome;
}

// Each row of the instruction set runs through its own performer: the fetch of its operand
// kind, the execution of its family and the display of its rule, chosen when this is
// compiled rather than at every execution. An unknown code's row comes last.
template <std::size_t... Row>
constexpr auto InstructionExecutor::performers(std::index_sequence<Row...>) {
    // The order must match kInstructionSet, because the row number is the index. The extra last
    // element sits at kUnknownCodeRow.
    return std::array<Performer, sizeof...(Row) + 1>{
        &performAs<kInstructionSet[Row].operand, kInstructionSet[Row].family, kInstructionSet[Row].display>...,
        &performAs<kNotImplementedRow.operand, kNotImplementedRow.family, kNotImplementedRow.display>};
}

void InstructionExecutor::PerformDecoded(const DecodedOperation& op, ExecutionRequest& request, Outcome& outcome) {
    static constexpr auto kPerformers = performers(std::make_index_sequence<kInstructionCount>{});
    // The index is not checked here: op.row has to lie between 0 and kUnknownCodeRow.
    kPerformers[static_cast<std::size_t>(op.row)](*this, op, request, outcome);
}

template <OperandKind Kind, Family Fam, Display Rule>
void InstructionExecutor::performAs(InstructionExecutor& self, const DecodedOperation& op, ExecutionRequest& request,
                                    Outcome& outcome) {
    // Tested before the invocation, so entering and running both show the message and leave
    // request and outcome untouched.
    if constexpr (Fam == Family::NotImplemented) {
        self.showNotImplemented();
    } else if (request.invocation == Invocation::Entry) [[unlikely]] {
        self.enterAs<Kind, Fam, Rule>(op, request, outcome);
    } else {
        self.stepAs<Kind, Fam, Rule>(op, request, outcome, false);
    }
}

template <OperandKind Kind, Family Fam, Display Rule>
void InstructionExecutor::enterAs(const DecodedOperation& op, ExecutionRequest& request, Outcome& outcome) {
    // Clears any text, value or symbol left from an earlier use of the request, so that it cannot
    // end up in the recorded line.
    request.operand = Operand{};
    stepAs<Kind, Fam, Rule>(op, request, outcome, true);
}

template <OperandKind Kind, Family Fam, Display Rule>
void InstructionExecutor::stepAs(const DecodedOperation& op, ExecutionRequest& request, Outcome& outcome,
                                 bool entering) {
    // Code, register, mode, width and state are copies, so changes by the stages stay in this
    // step. The operand and outcome are references, so changes to them reach the caller.
    Step s{request, *op.instruction, entering, op.code, op.reg, op.mode, op.width, request.operand, op.state, 0,
           outcome};
    fetchAs<Kind>(s);
    if (!executeAs<Fam>(s)) return;
    displayAs<Rule>(s);
    // Comes last because it writes what the earlier stages settled, such as the branch offset that
    // flow puts in operand.value.
    if (entering) record(s);
}

void InstructionExecutor::showNotImplemented() {
    platform_.showMessage(messageBox(std::string(msg::kNotImplemented), MsgButtons::OK, MsgIcon::None, ""));
}

std::int32_t InstructionExecutor::fetchOperand(Step& s, const OperandAccess& access) {
    const Fetched f =
        addressing_.GetOPerand2(false, s.operand, s.state, access.mode, 0, access.width, s.request.entry);
    // Kept so that a later access in the same step goes on from the state this one reached.
    s.state = f.state;
    return f.value;
}

template <OperandKind Kind>
void InstructionExecutor::fetchAs(Step& s) {
    if constexpr (Kind == OperandKind::Value || Kind == OperandKind::Modify || Kind == OperandKind::Store) {
        // A program file is read as written, so a data line (one whose operand may name an
        // equate) can carry the target mode that only branches, jumps and calls take:
        // refused like any illegal mode, its operand reads 0.
        if (s.mode == kModeTarget) [[unlikely]] {
            msg::ShowIllegalModeError(platform_, s.mode);
            s.operand.value = 0;
            s.state = OperandState::Refused;
        }
    }
    // Modify tests for an empty access, which means the register itself is the operand. Value and
    // the target kinds dereference it directly, so they need one for their mode. Store fetches
    // nothing here.
    const std::optional<OperandAccess> access = FirstOperandAccess(Kind, s.mode, s.width);
    if constexpr (Kind == OperandKind::Value) {
        s.value = fetchOperand(s, *access);
    } else if constexpr (Kind == OperandKind::Modify) {
        if (!access) {
            s.value = machine_.reg(s.reg);
        } else {
            // No register marks a memory operand from here on: displayAs then shows no register,
            // and record writes the address instead.
            s.reg = kRegNone;
            s.width = access->width;
            s.value = fetchOperand(s, *access);
        }
    } else if constexpr (Kind == OperandKind::OwnRegister) {
        s.value = machine_.reg(s.reg);
        s.mode = kModeImmediate;
    } else if constexpr (Kind == OperandKind::RelativeTarget || Kind == OperandKind::AbsoluteTarget) {
        fetchOperand(s, *access);
        s.value = s.operand.value;
        // A recorded offset is an 8-bit two's complement number; a label, or a line picked
        // at entry, is a line index.
        if (Kind == OperandKind::RelativeTarget && !s.entering && s.operand.text.empty() && s.value >= 128)
            s.value -= 256;
    }
}

template <Family Fam>
bool InstructionExecutor::executeAs(Step& s) {
    // Fam is a template argument, so each instance keeps just the one call for its family.
    if constexpr (Fam == Family::LoadStore) loadStore(s);
    else if constexpr (Fam == Family::Transfer) transfer(s.code);
    else if constexpr (Fam == Family::Addition) add(s.code, s.reg, s.value);
    else if constexpr (Fam == Family::Subtraction) subtract(s.code, s.reg, s.value, s.width);
    else if constexpr (Fam == Family::IncDec) incrementDecrement(s);
    else if constexpr (Fam == Family::ClearNegCom) clearNegateComplement(s);
    else if constexpr (Fam == Family::Logic) logic(s.code, s.reg, s.value);
    else if constexpr (Fam == Family::Shift) shift(s);
    else if constexpr (Fam == Family::DecimalAdjust) decimalAdjust();
    else if constexpr (Fam == Family::MultiplyDivide) {
        // A skipped multiply or divide shows no registers and, when entered, leaves outcome.line
        // empty.
        if (!multiplyDivide(s)) return false;
    } else if constexpr (Fam == Family::FlagsAndOthers) flagsAndOthers(s.code, s.reg);
    else if constexpr (Fam == Family::Pseudo) {
        // Names, values and text lines leave the machine alone; entering them is the
        // palette's business.
        if (s.code != code::ORG && s.code != code::FCB) return false;
        pseudo(s);
    } else if constexpr (Fam == Family::Branch || Fam == Family::Jump || Fam == Family::Stack) flow(s);
    return true;
}

template <Display Rule>
void InstructionExecutor::displayAs(Step& s) {
    // The flags are refreshed only where the rule asks for it, after the register itself is shown.
    auto show = [&](Register r, bool withFlags) {
        machine_.ShowRegister(r);
        if (withFlags) machine_.RefreshFlags(r);
    };
    Outcome& out = s.outcome;
    if constexpr (Rule == Display::Register) {
        show(s.reg, true);
    } else if constexpr (Rule == Display::RegisterUnlessMemory) {
        if (s.reg != kRegNone) show(s.reg, true);
    } else if constexpr (Rule == Display::MakeA) {
        show(kRegA, true);
        // Other rules leave currentRegister at kRegNone, so the palette's register is changed only
        // by MakeA and MakeB.
        out.currentRegister = kRegA;
    } else if constexpr (Rule == Display::MakeB) {
        show(kRegB, true);
        out.currentRegister = kRegB;
    } else if constexpr (Rule == Display::IndexAndStack) {
        show(kRegX, false);
        show(kRegY, false);
        show(kRegSP, false);
    } else if constexpr (Rule == Display::Exchange) {
        show(kRegD, true);
        show(kRegX, false);
        show(kRegY, false);
    } else if constexpr (Rule == Display::Ccr) {
        show(kRegCCR, true);
    } else if constexpr (Rule == Display::A) {
        show(kRegA, true);
    } else if constexpr (Rule == Display::MultiplyDivide) {
        show(kRegD, true);
        // The CPU's FDIV leaves its quotient in X; the taught one changes nothing.
        if (s.code == code::IDIV || (s.code == code::FDIV && realFlags_)) show(kRegX, true);
    } else if constexpr (Rule == Display::ProgramCounter) {
        show(kRegPC, false);
    }
}

void InstructionExecutor::record(Step& s) {
    const MnemonicCode code = s.code;
    const AddressingMode mode = s.mode;
    const std::string& text = s.operand.text;
    const std::int32_t operand = s.operand.value;
    auto line = [&](Register lineReg, AddressingMode lineMode, std::string operandText, int symbol) {
        s.outcome.line = RecordedLine{code, lineReg, lineMode, "", std::move(operandText), symbol};
    };
    // The operand as the line shows it: a chosen name, or "$" and the value in hexadecimal.
    auto operandText = [&](int digits) { return text.empty() ? "$" + Num2HexStr(operand, digits * 4) : text; };
    // Extended mode and ORG take 4 digits for an address, and FCB 2 for a byte. Otherwise the
    // register's width decides, 4 bits to a digit: 8 bits give 2 digits, 16 bits give 4.
    auto valueDigits = [&] {
        if (mode == kModeExtended || code == code::ORG) return 4;
        if (code == code::FCB) return 2;
        return RegisterWidth(s.reg) / 4;
    };
    switch (s.instruction.operand) {
        case OperandKind::Value: line(s.reg, mode, operandText(valueDigits()), s.operand.symbol); break;
        case OperandKind::Store:
            // A refused immediate store leaves no line that would fail on every run.
            if (mode != kModeImmediate) line(s.reg, mode, operandText(valueDigits()), s.operand.symbol);
            break;
        case OperandKind::Modify:
            // fetchAs cleared the register if the operand was a memory byte, so a register still
            // set here means the instruction worked on it.
            if (s.reg != kRegNone) line(s.reg, kModeImmediate, "", -1);
            else line(kRegNone, mode, operandText(valueDigits()), s.operand.symbol);
            break;
        case OperandKind::OwnRegister: line(s.reg, kModeImmediate, "", -1); break;
        case OperandKind::RelativeTarget: {
            // The offset as an 8-bit two's complement number.
            std::int32_t offset = operand;
            if (text.empty() && offset < 0) offset = 256 + offset - (s.request.editMode == EditMode::Append ? 1 : 0);
            // A label is recorded by name, so the computed offset is dropped.
            line(kRegNone, kModeTarget, text.empty() ? "$" + Num2HexStr(offset, 8) : text, s.operand.symbol);
            break;
        }
        case OperandKind::AbsoluteTarget: line(kRegNone, kModeTarget, operandText(4), s.operand.symbol); break;
        case OperandKind::None:
            // The line stems PSH, PUL and OUT do not name a register, so the line has to carry it.
            if (s.instruction.family == Family::Stack || code == code::OUTA) {
                line(s.reg, kModeNone, "", -1);
            } else {
                line(kRegNone, kModeNone, "", -1);
            }
            break;
    }
}

}  // namespace hc11
