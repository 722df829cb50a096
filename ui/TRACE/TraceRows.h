// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trace window's grid over the ring of traced lines: a heading row, then one row per
// line held, the oldest first. The run appends to the ring at every line; the grid takes
// the ring's new size and follows its newest row only when it is read (a view reads it at
// its refresh tick), and renders the cells it is asked for, so a run costs the grid nothing
// per line.

#include <cstdint>
#include <string>

#include "controls/Control.h"
#include "controls/Grid.h"
#include "run/TraceRing.h"

namespace hc11 {

class TraceRows : public Settling {
public:
    TraceRows(Grid& grid, const TraceRing& ring);
    TraceRows(const TraceRows&) = delete;
    TraceRows& operator=(const TraceRows&) = delete;

    void settle() override;
    unsigned long long pendingRevision() const override { return ring_.revision(); }

    // The traced line a grid row shows; null for the heading and past the lines held.
    const TracedLine* lineOfRow(int row) const;
    // Where that line is in the program now; -1 for none (a line since deleted).
    int programLineOfRow(int row) const;

private:
    bool render(int row, int col, std::string& out) const;

    Grid& grid_;
    const TraceRing& ring_;
    std::uint64_t shownRevision_;  // the ring's revision the grid last took
    std::uint64_t renderRevision_ = 0;  // the cells render again when it moves
    bool settling_ = false;
};

// A cell of a traced line as its column shows it: the registers in hexadecimal as the
// register panel shows them, the instruction's readable columns, the flags as letters.
std::string TraceCellText(const TracedLine& line, int column);

}  // namespace hc11
