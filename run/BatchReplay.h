// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history keeps of a batch of lines run on the machine state directly: the state
// before its first line, and a way to run its lines again from there. Running them again
// on the same state makes the same stores and ends in the same state, so a batch costs the
// history one record however many lines it ran.

#include "machine/MachineState.h"
#include "machine/RamJournal.h"

namespace hc11 {

class BatchReplay {
public:
    virtual ~BatchReplay() = default;
    // Runs `lines` lines from line `first` on `state` as the batch did, under the CPU's flag
    // rules when `realFlags`, noting each store's old byte in `journal`; `state` is then as
    // before the next line (D, PC, the flag table and the summary included). Returns the line
    // it goes on with.
    virtual int replay(MachineState& state, int first, long long lines, bool realFlags, RamJournal& journal) const = 0;
};

}  // namespace hc11
