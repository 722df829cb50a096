// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a list box back to earlier items with the fewest item changes: the items both share
// at the front and at the back stay, so what follows the list's lines (breakpoints, a
// report's rows) sees only the lines that really differ.

#include <string>
#include <vector>

#include "controls/ListBox.h"

namespace hc11 {

void RestoreItems(ListBox& list, const std::vector<std::string>& items);

}  // namespace hc11
