// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rebuilding the symbol tables from the instruction lines: recalculation (rows that no
// line defines are dropped, references renumbered) and purge (the same with duplicate
// detection and the offer to delete lines whose row is gone). Every rewrite goes through
// the line writer in Overwrite mode, so it obeys the write switch; the selection the
// list had at the start is restored at the end.

#include "program/ProgramLines.h"
#include "program/SymbolTables.h"

namespace hc11 {

class Platform;

class SymbolMaintenance {
public:
    SymbolMaintenance(ProgramLines& lines, SymbolTables& tables, Platform& platform);

    void RecalcTables(bool addressLabels, bool equates);
    void RecalcAddressLabels();
    void RecalcEquates();
    // which: kAddressLabels or kEquates.
    void PurgeTable(SymbolTable which);

private:
    ProgramLines& lines_;
    SymbolTables& tables_;
    Platform& platform_;
};

}  // namespace hc11
