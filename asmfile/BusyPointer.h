// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pointer of a long file operation: a sizing arrow that turns a quarter step for every
// line, while pending window events get their turn.

#include "controls/Form.h"
#include "platform/Platform.h"

namespace hc11 {

// Shows the arrow of `phase` (0 north-south, 1 northeast-southwest, 2 west-east,
// 3 northwest-southeast), moves the phase on and lets pending events run.
void StepBusyPointer(Form& window, Platform& platform, int& phase);

// One operation's busy pointer, starting at phase 0; the default pointer comes back when
// the operation ends, however it ends.
class BusyPointer {
public:
    BusyPointer(Form& window, Platform& platform) : window_(window), platform_(platform) {}
    ~BusyPointer() { window_.setMousePointer(MousePointer::Default); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void step() { StepBusyPointer(window_, platform_, phase_); }

private:
    Form& window_;
    Platform& platform_;
    int phase_ = 0;
};

}  // namespace hc11
