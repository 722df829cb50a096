// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PerformInstruction: the one operation that executes an instruction, for an entry (the
// operand is still to be asked for, and the line to record is handed back) and for a line
// being run (the operand comes from the line; flow instructions hand back the next line).
// Execution calls nothing above the machine: what it needs of the palette and the list
// comes in the request, and what should happen to them goes back in the outcome.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "machine/DecodedOperation.h"
#include "machine/EditMode.h"
#include "machine/FlagRules.h"
#include "machine/InstructionSet.h"
#include "machine/Machine.h"
#include "machine/Operand.h"
#include "machine/OperandAddressing.h"
#include "machine/OperandEntry.h"
#include "machine/ProgramOutput.h"
#include "machine/RecordedLine.h"

namespace hc11 {

class Platform;

struct ExecutionRequest {
    MnemonicCode code = code::LDA;
    Register reg = kRegNone;
    AddressingMode mode = kModeNone;
    Invocation invocation = Invocation::Run;
    Operand operand;                   // a run line's operand; an entry asks for its own
    OperandEntry* entry = nullptr;     // an entry's questions
    bool shiftRight = false;           // the palette's shift direction reads "->"
    EditMode editMode = EditMode::Append;
    int selectedLine = -1;             // the current line of the list
    int lineCount = 0;
};

struct Outcome {
    int selectLine = -1;                // a flow instruction's next line; -1 leaves the selection
    Register currentRegister = kRegNone;     // ABA, TAB and the like make A or B the palette's register
    std::optional<RecordedLine> line;   // an entry: the line to write
};

class InstructionExecutor {
public:
    // OUTA's characters go to `output`.
    InstructionExecutor(Machine& machine, OperandAddressing& addressing, const ProgramOutput& output, Platform& platform);

    // The request's operand is resolved in place (a symbol's value, an entry's answer).
    Outcome PerformInstruction(ExecutionRequest& request);
    // The same execution of an instruction decoded ahead (a run line): `request` gives the
    // context and holds the operand worked on; code, register and mode come from `op`, read
    // before anything can let events run. `outcome` is filled in as PerformInstruction
    // returns it.
    void PerformDecoded(const DecodedOperation& op, ExecutionRequest& request, Outcome& outcome);

    // The rules the flags follow from the next instruction on; taught unless chosen.
    void setFlagRules(FlagRules rules) { realFlags_ = rules == FlagRules::Real; }
    FlagRules flagRules() const { return realFlags_ ? FlagRules::Real : FlagRules::Taught; }

private:
    // The state of one execution.
    struct Step {
        const ExecutionRequest& request;
        const Instruction& instruction;
        bool entering;
        MnemonicCode code;
        Register reg;
        AddressingMode mode;
        int width;
        Operand& operand;
        OperandState state;
        std::int32_t value = 0;  // the fetched operand value
        Outcome& outcome;
    };

    using Performer = void (*)(InstructionExecutor&, const DecodedOperation&, ExecutionRequest&, Outcome&);
    template <std::size_t... Row>
    static constexpr auto performers(std::index_sequence<Row...>);
    // A run line's performer is one function, its fetch, execution and display inlined (the
    // messages stay out of line); an entry takes a function of its own.
    template <OperandKind Kind, Family Fam, Display Rule>
    [[gnu::flatten]] static void performAs(InstructionExecutor& self, const DecodedOperation& op,
                                           ExecutionRequest& request, Outcome& outcome);
    template <OperandKind Kind, Family Fam, Display Rule>
    [[gnu::noinline]] void enterAs(const DecodedOperation& op, ExecutionRequest& request, Outcome& outcome);
    template <OperandKind Kind, Family Fam, Display Rule>
    void stepAs(const DecodedOperation& op, ExecutionRequest& request, Outcome& outcome, bool entering);
    [[gnu::noinline]] void showNotImplemented();
    template <OperandKind Kind>
    void fetchAs(Step& s);
    // False when the instruction has nothing (more) to show or record.
    template <Family Fam>
    bool executeAs(Step& s);
    template <Display Rule>
    void displayAs(Step& s);
    std::int32_t fetchOperand(Step& s, const OperandAccess& access);

    // Data instructions.
    void loadStore(Step& s);
    void transfer(MnemonicCode code);
    void add(MnemonicCode code, Register reg, std::int32_t value);
    void subtract(MnemonicCode code, Register reg, std::int32_t value, int width);
    void incrementDecrement(Step& s);
    void clearNegateComplement(Step& s);
    void logic(MnemonicCode code, Register reg, std::int32_t value);
    void shift(Step& s);
    void decimalAdjust();
    // False when the instruction is skipped: nothing to show or record.
    [[gnu::noinline]] bool multiplyDivide(Step& s);
    // The CPU's IDIV and FDIV, by zero included.
    void divideAsTheCpu(bool fractional);
    void flagsAndOthers(MnemonicCode code, Register reg);
    void pseudo(Step& s);
    // Writes an 8-bit read-modify-write result back to its register or memory byte.
    void writeBack(Step& s, std::int32_t result);

    // Flow instructions. The stack's work stays out of line in the performers of the
    // branches and jumps that do not use it.
    void flow(Step& s);
    bool branchTaken(MnemonicCode code) const;
    // Running: the next line for a taken (or not taken) branch. Entering: the chosen target
    // line turned into the offset the line records.
    void BranchTo(Step& s, bool taken, std::int32_t& target);
    [[gnu::noinline]] void pushReturnLine(const Step& s);
    // RTS: the line it returns to.
    [[gnu::noinline]] std::int32_t pullReturnLine();
    [[gnu::noinline]] void push(Register reg);
    [[gnu::noinline]] void pull(Register reg);
    // Stack bytes outside the RAM are reported and skipped.
    void writeStackByte(std::int32_t address, std::int32_t value);
    std::int32_t readStackByte(std::int32_t address);
    void selectLineIfInList(Step& s, std::int32_t line);

    [[gnu::noinline]] void record(Step& s);

    Machine& machine_;
    OperandAddressing& addressing_;
    const ProgramOutput& output_;
    Platform& platform_;
    // The real CPU's flags. The stores on a run's hot path test it before they are inlined,
    // so the taught store is the one it always was.
    bool realFlags_ = false;
};

}  // namespace hc11
