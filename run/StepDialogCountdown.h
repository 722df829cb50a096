// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the step dialog comes: before every step-size-th line of a run, counted down rather
// than divided at each line. The free run's step size shows none: its 2,000,000,000 lines
// were out of reach of a 16-bit line count, and a wide count reaches them in about a
// minute, so a free run would stop for a dialog nobody asked for.

namespace hc11 {

inline constexpr long long kFreeRunStepSize = 2000000000;

class StepDialogCountdown {
public:
    // A run starts: the next call sets the countdown from its line count.
    void restart() { size_ = 0; }
    // Whether the dialog comes before the line `lineCount` (1 for a run's first line),
    // at step size `stepSize`; called once for each line, in order. A changed step size
    // counts from the lines already run, so the dialog still comes at its multiples.
    bool due(long long lineCount, long long stepSize) {
        if (stepSize == size_ && --untilDue_ > 0) [[likely]]
            return false;
        return dueAfterCountdown(lineCount, stepSize);
    }

    // How many of the next lines come before the dialog could, at step size `stepSize`:
    // none before the countdown is set for it. countOff takes that many lines (or fewer)
    // as their calls of `due` would.
    long long linesWithoutDialog(long long stepSize) const {
        return stepSize == size_ && untilDue_ > 1 ? untilDue_ - 1 : 0;
    }
    void countOff(long long lines) { untilDue_ -= lines; }

private:
    bool dueAfterCountdown(long long lineCount, long long stepSize) {
        if (stepSize <= 0) return false;
        if (stepSize != size_) {
            size_ = stepSize;
            untilDue_ = stepSize - (lineCount - 1) % stepSize;
            if (--untilDue_ > 0) return false;
        }
        untilDue_ = stepSize;
        return stepSize != kFreeRunStepSize;
    }

    long long size_ = 0;      // the step size the countdown was set for; 0 before any
    long long untilDue_ = 0;  // lines until the next dialog
};

}  // namespace hc11
