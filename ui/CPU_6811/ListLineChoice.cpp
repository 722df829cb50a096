// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CPU_6811/ListLineChoice.h"

namespace hc11 {

// Rejects a line outside 0 to count - 1 before touching anything, then unhides the list through
// the menu's toggle, selects and focuses.
void ListLineChoice::select(int line) {
    if (line < 0 || line >= lines_.count()) return;
    if (!lines_.box().visible()) instructions_.mnuInstrnListShow_Click();
    lines_.box().setListIndex(line);
    mainWindow_.show();
    mainWindow_.setFocus(lines_.box());
}

}  // namespace hc11
