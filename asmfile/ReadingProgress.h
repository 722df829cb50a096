// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a reading of assembly source has come, for those who follow it from outside
// (a front end that must say where a question came from, say).

#include "controls/Signal.h"

namespace hc11 {

struct ReadingProgress {
    // The number of the line about to be replayed: 1 for the first line of each reading.
    Signal<int> lineRead;
    // After a line's clicks: its number and the instruction line it wrote (with a load
    // reporter following the reading; a line that wrote none is not told).
    Signal<int, int> lineProduced;
};

}  // namespace hc11
