// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the next entered line goes in the instruction list. Execution needs it too: an
// entered branch target is turned into the offset its line will record.

namespace hc11 {

enum class EditMode { Append = 0, Insert = 1, Overwrite = 2 };

}  // namespace hc11
