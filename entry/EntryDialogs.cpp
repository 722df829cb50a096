// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/EntryDialogs.h"

namespace hc11 {

// Wires together the parts that ask an entry's questions; the answer source and picking loop are
// declared first because the later members are constructed with references to them.
EntryDialogs::EntryDialogs(Platform& platform, const EntryPresets& presets, const Palette& palette,
                           ProgramLines& lines, SymbolTables& symbols, CountdownTimer& countdown,
                           const bool& closing)
    : answers_(platform, presets, closing),
      picking_(platform, countdown, closing),
      operands_(answers_, picking_, palette, lines, symbols),
      pseudo_(answers_, lines, symbols) {}

}  // namespace hc11
