#pragma once
// Running the instruction list: from the first line, the current line or the START line;
// freely, with a step dialog every n lines, or animated; abortable between steps. The
// current line of the run is the selected line of the instruction list.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "controls/Buttons.h"
#include "controls/ListBox.h"
#include "controls/TextBox.h"
#include "machine/InstructionExecutor.h"
#include "machine/Machine.h"
#include "program/InstructionList.h"
#include "run/CountdownTimer.h"

namespace hc11 {

class Platform;

inline constexpr long long kFreeRunStepSize = 2000000000;

struct RunSettings {
    long long stepSize = kFreeRunStepSize;  // a step dialog before every stepSize-th line
    int animationDelay = 0;                 // tenths of a second after every line
    bool hideButtons = false;               // hide the mnemonic buttons during a run
    bool abortRequested = false;
};

// The controls a run rearranges: the status box, the instruction list (moved up over the
// hidden palette), the address label list it must not shrink past, and the buttons.
struct RunDisplayControls {
    TextBox& status;
    ListBox& instructionList;
    const ListBox& addressLabels;
    std::span<CommandButton> buttons;
};

class RunController {
public:
    RunController(InstructionList& lines, Machine& machine, InstructionExecutor& executor, CountdownTimer& timer,
                  Platform& platform, RunDisplayControls controls);

    // Runs from the selected line (line 0 if none).
    void RunLoop();
    // From the first line.
    void runFromFirst();
    // From the START line, or "START instruction not found.".
    void runFromStart();

    void SetRunDisplay(bool starting);
    // The step dialog's text for the line about to run.
    std::string stepDialogText(const std::string& line) const;

    bool running() const { return running_; }
    bool buttonsHidden() const { return buttonsHidden_; }
    // Where the instruction list stands when the buttons show.
    void rememberListTop() { listStartupTop_ = controls_.instructionList.top(); }

    RunSettings settings;
    // True once the application is closing: a run ends without executing further lines.
    std::function<bool()> closing;

private:
    bool isClosing() const { return closing && closing(); }
    // Ends the run: PC shown and the display restored (skipped when closing).
    void finish();
    void setListHeightAbove(int top);

    InstructionList& lines_;
    Machine& machine_;
    InstructionExecutor& executor_;
    CountdownTimer& timer_;
    Platform& platform_;
    RunDisplayControls controls_;

    bool running_ = false;
    bool buttonsHidden_ = false;
    int listStartupTop_ = 0;
    std::vector<bool> visibleBeforeRun_;

    // Per run.
    long long stepNumber_ = -1;
    std::string previousLine_;
};

}  // namespace hc11
