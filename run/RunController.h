// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the instruction list: from the first line, the current line or the START line;
// freely, with a step dialog every n lines, or animated; abortable between steps. The
// current line of the run is the selected line of the instruction list.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "controls/TextBox.h"
#include "machine/InstructionExecutor.h"
#include "machine/Machine.h"
#include "program/ProgramLines.h"
#include "run/CountdownTimer.h"
#include "run/FreeRunKernel.h"
#include "run/Breakpoints.h"
#include "run/LineHistory.h"
#include "run/RunView.h"
#include "run/StepDialogCountdown.h"

namespace hc11 {

class Platform;

struct RunSettings {
    long long stepSize = kFreeRunStepSize;  // a step dialog before every stepSize-th line
    int animationDelay = 0;                 // tenths of a second after every line
    bool hideButtons = false;               // hide the mnemonic buttons during a run
    bool abortRequested = false;
    // A run ends quietly once it has processed this many lines (a runaway loop run headless).
    long long lineBudget = std::numeric_limits<long long>::max();
};

// How the last run ended.
enum class RunEnd { NotRun, Done, Stop, LineBudget, Interrupted };

class RunController {
public:
    // `closing` turns true once the application is closing: a run then ends without
    // executing further lines.
    RunController(ProgramLines& lines, Machine& machine, InstructionExecutor& executor, CountdownTimer& timer,
                  Platform& platform, TextBox& status, RunView& view, const bool& closing);

    // Runs from the selected line (line 0 if none).
    void RunLoop();
    void runFromCurrent() { RunLoop(); }
    // From the first line.
    void runFromFirst();
    // From the START line, or "START instruction not found.".
    void runFromStart();

    void SetRunDisplay(bool starting);
    // The step dialog's text for the line about to run.
    std::string stepDialogText(const std::string& line) const;

    bool running() const { return running_; }
    bool buttonsHidden() const { return buttonsHidden_; }
    // Lines processed by the last (or current) run.
    long long linesProcessed() const { return lineCount_; }
    RunEnd lastEnd() const { return lastEnd_; }

    RunSettings settings;
    // A run stops before these lines, other than the line it starts from, when set.
    const Breakpoints* breakpoints = nullptr;
    // The last run ended before a breakpoint.
    bool stoppedAtBreakpoint() const { return stoppedAtBreakpoint_; }
    // Told once as a run begins and once as it has ended, when set (what changed in it).
    std::function<void()> onRunStarting;
    std::function<void()> onRunEnded;
    // Told before each step dialog shows, when set (what the lines since the last changed).
    std::function<void()> onStepDialog;
    // Kept line by line for Step Back while set and enabled.
    LineHistory* history = nullptr;
    // Step Back: while a run goes on it ends at the next line's start (as an abort would,
    // without asking) and then steps back; otherwise at once. False when nothing was kept.
    bool stepBack();
    // Told after a step back asked for during a run has been done at the run's end (after
    // onRunEnded), when set.
    std::function<void()> onSteppedBack;
    // Called with the line's index after every processed line, when set (a trace).
    std::function<void(int line)> onLineProcessed;
    // Whether a free run may take the kernel's batches where nothing can tell them from
    // line-by-line execution; on unless switched off (a comparison of the two, say).
    bool batchesAllowed = true;

private:
    // Ends the run: PC shown and the display restored.
    void finish();
    // Ends the run before a breakpoint's line, and says so.
    void stopAtBreakpoint(int line);
    // The history hears the run end, and a step back asked for during the run is done.
    void endHistory();
    // The abort box: true when the run is to end.
    bool abortConfirmed();
    // The step dialog before line `index`: true when the user cancels the run.
    bool stepDialogCancelled(int index);
    // Executes a line that is no text line; a flow instruction moves the selection. Returns
    // the line the execution selected (`index` when it moved nothing).
    int executeLine(const DecodedLine& line, int index, ExecutionRequest& request, Outcome& outcome);
    // How many lines from here may run as one batch: none while anything would tell them
    // from line-by-line execution (a delay, a trace, a platform that yields for a script,
    // a panel with typed text); otherwise up to the line budget, the next step dialog and
    // the quantum after which the run yields.
    long long batchLines();

    ProgramLines& lines_;
    Machine& machine_;
    InstructionExecutor& executor_;
    CountdownTimer& timer_;
    Platform& platform_;
    TextBox& status_;
    RunView& view_;
    const bool& closing_;

    bool running_ = false;
    bool buttonsHidden_ = false;
    RunEnd lastEnd_ = RunEnd::NotRun;

    // Per run.
    long long stepNumber_ = -1;
    long long lineCount_ = 0;
    StepDialogCountdown stepDialog_;
    FreeRunKernel kernel_;
    std::string previousLine_;
    bool stepBackPending_ = false;
    bool stoppedAtBreakpoint_ = false;
};

}  // namespace hc11
