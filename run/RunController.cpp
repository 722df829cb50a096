#include "run/RunController.h"

#include <algorithm>

#include "platform/Platform.h"

namespace hc11 {

namespace {

// Line feed then carriage return, as the step dialog separates its lines.
constexpr std::string_view kNL = "\n\r";
constexpr std::size_t kShownLineLength = 23;
constexpr int kMinimumListHeight = 30;

bool isTextLine(int code) {
    return code == code::COMMENT || code == code::LABEL || code == code::STOP || code == code::START;
}

bool movesTheLine(int code) {
    const Family family = InstructionFor(code).family;
    return family == Family::Branch || family == Family::Jump;
}

// Clears the running flag however the run ends.
struct RunningGuard {
    bool& flag;
    explicit RunningGuard(bool& f) : flag(f) { flag = true; }
    ~RunningGuard() { flag = false; }
};

}  // namespace

RunController::RunController(InstructionList& lines, Machine& machine, InstructionExecutor& executor,
                             CountdownTimer& timer, Platform& platform, RunDisplayControls controls)
    : lines_(lines), machine_(machine), executor_(executor), timer_(timer), platform_(platform), controls_(controls) {}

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
    machine_.ShowPC();
    SetRunDisplay(false);
}

void RunController::RunLoop() {
    if (running_) return;  // one run at a time
    ListBox& list = lines_.box();
    if (lines_.count() == 0) return;
    if (list.listIndex() < 0) list.setListIndex(0);
    RunningGuard guard(running_);

    settings.abortRequested = false;
    stepNumber_ = -1;
    long long lineCount = 0;
    previousLine_.clear();
    bool stopped = false;
    int startOfStep = list.listIndex() + 1;
    std::string operandText;

    SetRunDisplay(true);
    while (list.listIndex() != startOfStep && !stopped) {
        machine_.ShowPC();
        ++stepNumber_;
        platform_.yield();
        if (isClosing()) return finish();

        if (settings.abortRequested) {
            const MsgAnswer answer =
                platform_.showMessage(messageBox("Aborting Run", MsgButtons::OKCancel, MsgIcon::Stop, "Abort"));
            if (isClosing() || answer != MsgAnswer::Cancel) return finish();
            settings.abortRequested = false;
        }

        startOfStep = list.listIndex();
        // Lines deleted while the run waited can leave nothing selected.
        if (startOfStep < 0 || startOfStep >= lines_.count()) break;
        const LineFields& fields = lines_.fields(startOfStep);
        const int code = fields.code;
        int reg = kRegNone, mode = kModeNone, symbol = -1;
        std::int32_t operand = 0;
        if (!isTextLine(code)) {
            reg = fields.reg;
            mode = fields.mode;
            symbol = fields.symbol;
            if (symbol == -1) {
                operand = fields.operandValue;
                operandText.clear();
            } else {
                operandText = fields.operandText;
            }
        }

        ++lineCount;
        if (settings.stepSize > 0 && lineCount % settings.stepSize == 0) {
            const std::string& line = lines_.line(startOfStep);
            const std::string text = stepDialogText(line);
            previousLine_ = line.substr(0, kShownLineLength);
            const MsgAnswer answer = platform_.showMessage(messageBox(
                text, MsgButtons::OKCancel, MsgIcon::Information, "PC" + std::to_string(startOfStep) + " "));
            if (isClosing() || answer == MsgAnswer::Cancel) return finish();
        }

        if (!isTextLine(code)) executor_.PerformInstruction(code, reg, operand, mode, operandText, symbol);
        timer_.WaitTicks(kAnimationSlot, settings.animationDelay);
        if (isClosing()) return finish();

        const int selected = list.listIndex();
        const bool onLastLine = selected >= lines_.count() - 1;
        if (code == code::STOP) {
            stopped = true;
            if (!onLastLine) list.setListIndex(startOfStep + 1);
        } else if (!movesTheLine(code)) {
            if (!onLastLine) list.setListIndex(startOfStep + 1);
        }
    }
    machine_.ShowPC();
    platform_.showMessage(messageBox("Done", MsgButtons::OKCancel, MsgIcon::Exclamation, "Simulation"));
    SetRunDisplay(false);
}

void RunController::setListHeightAbove(int top) {
    const int labelsTop = controls_.addressLabels.top();
    const int h = std::max(controls_.status.top() - labelsTop - 1, kMinimumListHeight);
    const int height = h + labelsTop - top;
    if (height > 0) controls_.instructionList.setHeight(height);
}

void RunController::SetRunDisplay(bool starting) {
    controls_.status.setText("Wait a moment.");
    if (starting && settings.hideButtons && !buttonsHidden_) {
        controls_.instructionList.setTop(0);
        setListHeightAbove(0);
        visibleBeforeRun_.clear();
        for (CommandButton& button : controls_.buttons) {
            visibleBeforeRun_.push_back(button.visible());
            button.setVisible(false);
        }
        buttonsHidden_ = true;
    }
    if (!starting && buttonsHidden_) {
        // Each button comes back as it was, so buttons that are never shown stay hidden.
        for (std::size_t i = 0; i < controls_.buttons.size(); ++i) {
            controls_.buttons[i].setVisible(i < visibleBeforeRun_.size() ? visibleBeforeRun_[i] : true);
        }
        controls_.instructionList.setTop(listStartupTop_);
        setListHeightAbove(listStartupTop_);
        buttonsHidden_ = false;
    }
    controls_.status.setText("Finished.");
    timer_.WaitTicks(kAnimationSlot, 10);
    controls_.status.setText("");
}

}  // namespace hc11
