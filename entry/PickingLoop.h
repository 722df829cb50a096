// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picking a line or a table row while a question waits: the message says what to pick,
// then the window keeps handling input for two seconds, again and again until a row of
// the list box is selected. Closing the application ends the wait.

#include "controls/ListBox.h"
#include "entry/QuestionTexts.h"
#include "run/CountdownTimer.h"

namespace hc11 {

class Platform;

inline constexpr int kPickingTicks = 20;

class PickingLoop {
public:
    PickingLoop(Platform& platform, CountdownTimer& countdown, const bool& closing);

    // The selected row, or -1 when the application closed first.
    int waitForPick(const ListBox& box, const ask::Notice& notice);

private:
    Platform& platform_;
    CountdownTimer& countdown_;
    const bool& closing_;
};

}  // namespace hc11
