// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The long list the symbol-table benchmarks rebuild: a label line every tenth line, most of
// them naming a label an earlier label line already has, branches to the labels and
// operands naming equates, every line naming its row as a file would have left it.

#include <string>

#include "ui/CPU_6811/frmCPU_68HC11.h"

namespace hc11::bench {

struct DuplicateLabelList {
    int labelLines = 0;  // one per block of ten lines
    int linesBefore = 0;
    // Every label line after the first of its name.
    int duplicates() const;
};

// Replaces the window's program and tables by a list of at least `lineCount` lines.
DuplicateLabelList WriteDuplicateLabelList(frmCPU_68HC11& form, int lineCount);

// Empty when the list and the tables read as a rebuild that asked about every duplicate
// (`questions` of them) and deleted them (`deleted`) or kept them must leave them.
std::string RebuildFault(const frmCPU_68HC11& form, const DuplicateLabelList& list, long long questions,
                         bool deleted);

}  // namespace hc11::bench
