#include "run/RunController.h"

#include "platform/Platform.h"

namespace hc11 {

namespace {

// Line feed then carriage return, as the step dialog separates its lines.
constexpr std::string_view kNL = "\n\r";
constexpr std::size_t kShownLineLength = 23;

bool isTextLine(int code) {
    return code == code::COMMENT || code == code::LABEL || code == code::STOP || code == code::START;
}

bool movesTheLine(Family family) { return family == Family::Branch || family == Family::Jump; }

// Clears the running flag however the run ends.
struct RunningGuard {
    bool& flag;
    explicit RunningGuard(bool& f) : flag(f) { flag = true; }
    ~RunningGuard() { flag = false; }
};

}  // namespace

RunController::RunController(InstructionList& lines, Machine& machine, InstructionExecutor& executor,
                             CountdownTimer& timer, Platform& platform, TextBox& status, RunView& view,
                             const bool& closing)
    : lines_(lines),
      machine_(machine),
      executor_(executor),
      timer_(timer),
      platform_(platform),
      status_(status),
      view_(view),
      closing_(closing) {}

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
}

// A dialog before every stepSize-th line of the run: a countdown instead of a division per
// line, set again whenever the step size changes while the run goes on.
bool RunController::stepDialogDue() {
    const long long size = settings.stepSize;
    if (size <= 0) return false;
    if (size != dialogStepSize_) {
        dialogStepSize_ = size;
        untilDialog_ = size - (lineCount_ - 1) % size;
    }
    if (--untilDialog_ > 0) return false;
    untilDialog_ = size;
    return true;
}

bool RunController::abortConfirmed() {
    const MsgAnswer answer =
        platform_.showMessage(messageBox("Aborting Run", MsgButtons::OKCancel, MsgIcon::Stop, "Abort"));
    if (closing_ || answer != MsgAnswer::Cancel) return true;
    settings.abortRequested = false;
    return false;
}

bool RunController::stepDialogCancelled(int index) {
    const std::string text = lines_.line(index);
    const std::string dialog = stepDialogText(text);
    previousLine_ = text.substr(0, kShownLineLength);
    const MsgAnswer answer = platform_.showMessage(
        messageBox(dialog, MsgButtons::OKCancel, MsgIcon::Information, "PC" + std::to_string(index) + " "));
    return closing_ || answer == MsgAnswer::Cancel;
}

void RunController::executeLine(const DecodedLine& line, int index, ExecutionRequest& request, Outcome& outcome) {
    // Execution takes what it needs of the line before anything lets events run (a message
    // box) and so could change the line.
    const DecodedOperation& op = line.operation;
    Operand& operand = request.operand;
    operand.value = op.operand;
    operand.symbol = op.symbol;
    // A symbol's name goes with it, for the messages that name it.
    if (op.symbol != -1) operand.text = line.fields.operandText;
    else operand.text.clear();
    request.shiftRight = view_.shiftRight();
    request.selectedLine = index;
    request.lineCount = lines_.count();
    view_.mirrorLine(line.fields.mode, line.fields.reg);
    outcome.selectLine = -1;
    outcome.currentRegister = kRegNone;
    executor_.PerformDecoded(op, request, outcome);
    if (outcome.currentRegister != kRegNone) view_.makeCurrentRegister(outcome.currentRegister);
    if (outcome.selectLine >= 0) lines_.box().setListIndex(outcome.selectLine);
}

void RunController::RunLoop() {
    if (running_) return;  // one run at a time
    ListBox& list = lines_.box();
    if (lines_.count() == 0) return;
    if (list.listIndex() < 0) list.setListIndex(0);
    RunningGuard guard(running_);
    lastEnd_ = RunEnd::Interrupted;

    settings.abortRequested = false;
    stepNumber_ = -1;
    lineCount_ = 0;
    dialogStepSize_ = 0;
    previousLine_.clear();
    bool stopped = false;
    int startOfStep = list.listIndex() + 1;

    ExecutionRequest request;
    request.invocation = Invocation::Run;
    Outcome outcome;

    SetRunDisplay(true);
    while (list.listIndex() != startOfStep && !stopped) {
        if (lineCount_ >= settings.lineBudget) {
            lastEnd_ = RunEnd::LineBudget;
            return finish();
        }
        machine_.ShowPC(list.listIndex());
        ++stepNumber_;
        platform_.yield();
        if (closing_) return finish();

        if (settings.abortRequested && abortConfirmed()) [[unlikely]]
            return finish();

        startOfStep = list.listIndex();
        // Lines deleted while the run waited can leave nothing selected.
        if (startOfStep < 0 || startOfStep >= lines_.count()) break;
        const DecodedLine* line = &lines_.decoded(startOfStep);
        const int code = line->fields.code;
        const bool flow = movesTheLine(line->operation.instruction->family);

        ++lineCount_;
        if (stepDialogDue()) [[unlikely]] {
            if (stepDialogCancelled(startOfStep)) return finish();
            // The dialog may have let the user change the line, or delete it.
            if (startOfStep >= lines_.count()) break;
            line = &lines_.decoded(startOfStep);
        }

        if (!isTextLine(code)) executeLine(*line, startOfStep, request, outcome);
        timer_.WaitTicks(kAnimationSlot, settings.animationDelay);
        if (closing_) return finish();

        const int selected = list.listIndex();
        const bool onLastLine = selected >= lines_.count() - 1;
        if (code == code::STOP) {
            stopped = true;
            if (!onLastLine) list.setListIndex(startOfStep + 1);
        } else if (!flow) {
            if (!onLastLine) list.setListIndex(startOfStep + 1);
        }
        if (onLineProcessed) onLineProcessed(startOfStep);
    }
    lastEnd_ = stopped ? RunEnd::Stop : RunEnd::Done;
    machine_.ShowPC(list.listIndex());
    platform_.showMessage(messageBox("Done", MsgButtons::OKCancel, MsgIcon::Exclamation, "Simulation"));
    SetRunDisplay(false);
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
