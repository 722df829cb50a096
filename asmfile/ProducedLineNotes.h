// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an instruction line a reading produced refers to that the tables, once purged, do
// not give: a name in no row (the line takes 0 for it when run), or an equate read as a
// direct address whose value is above $ff.

#include <string>
#include <string_view>
#include <vector>

#include "program/SymbolTables.h"

namespace hc11 {

std::vector<std::string> NoteNamesAfterPurges(std::string_view line, const SymbolTables& tables);

}  // namespace hc11
