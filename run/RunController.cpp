// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/RunController.h"

#include <algorithm>

#include "platform/Platform.h"

namespace hc11 {

namespace {

// The lines a batch runs at most before the run yields: well under a millisecond, so that
// Abort and the window's refresh wait no longer than they would line by line.
constexpr long long kBatchQuantum = 1 << 16;

// Line feed then carriage return, as the step dialog separates its lines.
constexpr std::string_view kNL = "\n\r";
constexpr std::size_t kShownLineLength = 23;

// Clears the running flag however the run ends.
struct RunningGuard {
    bool& flag;
    explicit RunningGuard(bool& f) : flag(f) { flag = true; }
    ~RunningGuard() { flag = false; }
};

}  // namespace

RunController::RunController(ProgramLines& lines, Machine& machine, InstructionExecutor& executor,
                             CountdownTimer& timer, Platform& platform, TextBox& status, RunView& view,
                             const bool& closing)
    : lines_(lines),
      machine_(machine),
      executor_(executor),
      timer_(timer),
      platform_(platform),
      status_(status),
      view_(view),
      closing_(closing),
      kernel_(lines) {}

void RunController::runFromFirst() {
    if (running_ || lines_.count() == 0) return;
    lines_.box().setListIndex(0);
    RunLoop();
}

void RunController::runFromStart() {
    if (running_ || lines_.count() == 0) return;
    lines_.box().setListIndex(-1);
    for (int i = 0; i < lines_.count(); ++i) {
        if (lines_.fields(i).code == code::START) {
            lines_.box().setListIndex(i);
            RunLoop();
            return;
        }
    }
    platform_.showMessage(messageBox("START instruction not found.", MsgButtons::OK, MsgIcon::None, ""));
}

std::string RunController::stepDialogText(const std::string& line) const {
    std::string text;
    if (stepNumber_ != 0) {
        text += "Just done:";
        text += kNL;
        text += " " + previousLine_;
        text += kNL;
    } else {
        text += kNL;
    }
    text += "Next:";
    text += kNL;
    text += " " + line.substr(0, kShownLineLength);
    text += kNL;
    text += kNL;
    text += machine_.FlagsString();
    text += kNL;
    text += " RegA= $" + machine_.hexText(kRegA) + "         " + " RegB= $" + machine_.hexText(kRegB);
    text += kNL;
    text += " RegX= $" + machine_.hexText(kRegX) + "      RegY= $" + machine_.hexText(kRegY);
    text += kNL;
    text += kNL;
    text += " Press OK to continue";
    text += kNL;
    text += "Cancel to stop.";
    return text;
}

void RunController::finish() {
    machine_.ShowPC(lines_.selected());
    SetRunDisplay(false);
    endHistory();
}

void RunController::stopAtBreakpoint(int line) {
    stoppedAtBreakpoint_ = true;
    finish();
    status_.setText("Breakpoint at line " + std::to_string(line + 1));
}

void RunController::endHistory() {
    if (onRunEnded) onRunEnded();
    if (!history) return;
    history->runEnded();
    if (stepBackPending_) {
        stepBackPending_ = false;
        if (history->stepBack() && onSteppedBack) onSteppedBack();
    }
}

bool RunController::stepBack() {
    if (!history || !history->enabled()) return false;
    if (running_) {
        stepBackPending_ = true;
        settings.abortRequested = true;
        return true;
    }
    return history->stepBack();
}

bool RunController::abortConfirmed() {
    if (stepBackPending_) return true;
    const MsgAnswer answer =
        platform_.showMessage(messageBox("Aborting Run", MsgButtons::OKCancel, MsgIcon::Stop, "Abort"));
    if (closing_ || answer != MsgAnswer::Cancel) return true;
    settings.abortRequested = false;
    return false;
}

bool RunController::stepDialogCancelled(int index) {
    if (onStepDialog) onStepDialog();
    const std::string text = lines_.line(index);
    const std::string dialog = stepDialogText(text);
    previousLine_ = text.substr(0, kShownLineLength);
    const MsgAnswer answer = platform_.showMessage(
        messageBox(dialog, MsgButtons::OKCancel, MsgIcon::Information, "PC" + std::to_string(index) + " "));
    return closing_ || answer == MsgAnswer::Cancel;
}

int RunController::executeLine(const DecodedLine& line, int index, ExecutionRequest& request, Outcome& outcome) {
    // Execution takes what it needs of the line before anything lets events run (a message
    // box) and so could change the line.
    const DecodedOperation& op = line.operation;
    Operand& operand = request.operand;
    operand.value = op.operand;
    operand.symbol = op.symbol;
    // A symbol's name goes with it, for the messages that name it.
    if (op.symbol != -1) [[unlikely]]
        operand.text = line.fields.operandText;
    else
        operand.text.clear();
    // Only a shift reads the palette's direction.
    request.shiftRight = op.instruction->family == Family::Shift && view_.shiftRight();
    ListBox& list = lines_.box();
    request.selectedLine = index;
    request.lineCount = list.listCount();
    view_.mirrorLine(line.fields.reg, line.fields.mode);
    outcome.selectLine = -1;
    outcome.currentRegister = kRegNone;
    executor_.PerformDecoded(op, request, outcome);
    if (outcome.currentRegister != kRegNone) [[unlikely]]
        view_.makeCurrentRegister(outcome.currentRegister);
    if (outcome.selectLine < 0) return index;
    // A line outside the list leaves the selection.
    if (outcome.selectLine >= request.lineCount) return index;
    list.setListIndex(outcome.selectLine);
    return outcome.selectLine;
}

long long RunController::batchLines() {
    if (!batchesAllowed || settings.animationDelay > 0 || onLineProcessed || settings.abortRequested ||
        stepBackPending_ || closing_)
        return 0;
    if (!platform_.yieldsMayBeBatched() || !machine_.takesBatches()) return 0;
    return std::min({kBatchQuantum, settings.lineBudget - lineCount_, stepDialog_.linesWithoutDialog(settings.stepSize)});
}

void RunController::RunLoop() {
    if (running_) return;  // one run at a time
    ListBox& list = lines_.box();
    if (list.listCount() == 0) return;
    if (list.listIndex() < 0) list.setListIndex(0);
    RunningGuard guard(running_);
    lastEnd_ = RunEnd::Interrupted;

    settings.abortRequested = false;
    stepBackPending_ = false;
    stoppedAtBreakpoint_ = false;
    stepNumber_ = -1;
    lineCount_ = 0;
    stepDialog_.restart();
    previousLine_.clear();
    bool stopped = false;
    int startOfStep = list.listIndex() + 1;

    ExecutionRequest request;
    request.invocation = Invocation::Run;
    Outcome outcome;
    // What every line reaches, held here rather than reached through the members at each line.
    Machine& machine = machine_;
    Platform& platform = platform_;
    const bool& closing = closing_;

    LineHistory* const history = this->history && this->history->enabled() ? this->history : nullptr;
    if (history) history->runStarting();
    if (onRunStarting) onRunStarting();
    SetRunDisplay(true);
    // The selected line is the run's position. It is kept here as well, so that the next
    // line does not wait for the list to be read back; the list is compared with it
    // wherever something else may have moved the selection (events, a message, a wait).
    int index = list.listIndex();
    // After a batch the next line runs the usual way, with its yield.
    bool batched = false;
    while (index != startOfStep && !stopped) {
        // A batch starts only from the selected line, one the list still has.
        if (!batched && index >= 0 && index < list.listCount() && list.listIndex() == index) {
            if (const long long most = batchLines(); most > 0) {
                const FreeRunKernel::Batch batch =
                    kernel_.run(index, most, machine, executor_.flagRules(), breakpoints, history, view_);
                if (batch.lines > 0) {
                    lineCount_ += batch.lines;
                    stepNumber_ += batch.lines;
                    stepDialog_.countOff(batch.lines);
                    list.setListIndex(batch.next);
                    startOfStep = batch.last;
                    index = batch.next;
                    batched = true;
                    continue;
                }
            }
        }
        batched = false;
        if (lineCount_ >= settings.lineBudget) [[unlikely]] {
            lastEnd_ = RunEnd::LineBudget;
            return finish();
        }
        machine.ShowPC(index);
        ++stepNumber_;
        platform.yield();
        if (closing) [[unlikely]]
            return finish();

        if (settings.abortRequested && abortConfirmed()) [[unlikely]]
            return finish();

        if (list.listIndex() != index) [[unlikely]]
            index = list.listIndex();
        startOfStep = index;
        // Lines deleted while the run waited can leave nothing selected.
        if (startOfStep < 0 || startOfStep >= list.listCount()) [[unlikely]]
            break;
        // The line a run starts from is where the user chose to go on.
        if (breakpoints && lineCount_ > 0 && breakpoints->has(startOfStep)) [[unlikely]]
            return stopAtBreakpoint(startOfStep);
        const DecodedLine* line = &lines_.decoded(startOfStep);
        const RunStep step = line->step;

        ++lineCount_;
        if (stepDialog_.due(lineCount_, settings.stepSize)) [[unlikely]] {
            if (stepDialogCancelled(startOfStep)) return finish();
            // The dialog may have let the user change the line, or delete it.
            if (startOfStep >= list.listCount()) break;
            line = &lines_.decoded(startOfStep);
        }

        if (history) history->beforeLine(startOfStep);
        int next = startOfStep;
        if (step != RunStep::Text && step != RunStep::Stop) next = executeLine(*line, startOfStep, request, outcome);
        // Abort need not wait for the delay to run out.
        timer_.WaitTicks(kAnimationSlot, settings.animationDelay, &settings.abortRequested);
        if (closing) [[unlikely]]
            return finish();

        if (list.listIndex() != next) [[unlikely]]
            next = list.listIndex();
        const bool onLastLine = next >= list.listCount() - 1;
        if (step == RunStep::Stop) [[unlikely]]
            stopped = true;
        if (step != RunStep::Moves && !onLastLine) {
            next = startOfStep + 1;
            list.setListIndex(next);
            // A list that a message or a wait shortened keeps its selection.
            if (list.listIndex() != next) [[unlikely]]
                next = list.listIndex();
        }
        index = next;
        if (onLineProcessed) [[unlikely]] {
            onLineProcessed(startOfStep);
            index = list.listIndex();
        }
    }
    lastEnd_ = stopped ? RunEnd::Stop : RunEnd::Done;
    machine.ShowPC(list.listIndex());
    platform.showMessage(messageBox("Done", MsgButtons::OKCancel, MsgIcon::Exclamation, "Simulation"));
    SetRunDisplay(false);
    endHistory();
}

void RunController::SetRunDisplay(bool starting) {
    status_.setText("Wait a moment.");
    if (starting && settings.hideButtons && !buttonsHidden_) {
        view_.hideButtonsForRun();
        buttonsHidden_ = true;
    }
    if (!starting && buttonsHidden_) {
        view_.showButtonsAfterRun();
        buttonsHidden_ = false;
    }
    status_.setText("Finished.");
    timer_.WaitTicks(kAnimationSlot, 10);
    status_.setText("");
}

}  // namespace hc11
