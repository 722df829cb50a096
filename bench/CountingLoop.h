// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counting loop the free-run benchmarks run, and the check of the state it must leave.
//
//          LDX  #$0000
//          LDAA #$00
//   LOOP   (label)
//          LDAB #$ff
//   INNER  (label)
//          STAB $20        or $20,X
//          INCA
//          STAA $21        or $21,X
//          DECB
//          CMPB #$00
//          BNE  INNER      an offset, or the label
//          INX
//          CPX  #passes
//          BNE  LOOP       an offset, or the label
//
// The inner loop is the loop of the bare interpreter the benchmarks are compared with; the
// outer count makes the run end.

#include <cstdint>
#include <string>
#include <vector>

#include "machine/Machine.h"
#include "ui/CPU_6811/Session.h"

namespace hc11 {
class frmCPU_68HC11;
}

namespace hc11::bench {

struct CountingLoop {
    int passes = 600;
    // Branches name their labels, and the stores are indexed by X.
    bool labelsAndIndexed = false;
};

// Replaces the window's program by the loop (the write switch on, appending). The window is
// the model itself or the one a session runs (the page's speed trial).
void WriteCountingLoop(frmCPU_68HC11& form, const CountingLoop& loop);
void WriteCountingLoop(Session& session, const CountingLoop& loop);

// The lines a run of the loop processes, label lines included.
long long CountingLoopLines(const CountingLoop& loop);

// What the loop leaves alone.
struct RunStart {
    std::int32_t y = 0;
    std::int32_t sp = 0;
    explicit RunStart(const Machine& machine);
};

// Empty when the window reads as a finished run of the loop must leave it: registers, flags,
// the RAM the loop writes and its grid cells, the selected line, every register box and
// the condition box, the messages shown during the run and the lines the run processed.
std::string EndStateFault(frmCPU_68HC11& form, const CountingLoop& loop, const RunStart& start,
                          const std::vector<std::string>& messages, long long linesProcessed);
std::string EndStateFault(Session& session, const CountingLoop& loop, const RunStart& start,
                          const std::vector<std::string>& messages, long long linesProcessed);

}  // namespace hc11::bench
