// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's character output: OUTA hands over each character it prints, and a zero
// clears what was printed. The window's status box shows it; a front end without the box
// collects the characters as they come.

#include "controls/Signal.h"

namespace hc11 {

struct ProgramOutput {
    Signal<char> printed;
    Signal<> cleared;
};

}  // namespace hc11
