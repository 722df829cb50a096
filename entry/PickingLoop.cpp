// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/PickingLoop.h"

namespace hc11 {

namespace {
// Shows a notice and waits in turns until the box has a valid row, or gives -1 on closing.
int selectedRow(const ListBox& box) {
    const int row = box.listIndex();
    return row >= 0 && row < box.listCount() ? row : -1;
}
}  // namespace

PickingLoop::PickingLoop(Platform& platform, CountdownTimer& countdown, const bool& closing)
    : platform_(platform), countdown_(countdown), closing_(closing) {}

int PickingLoop::waitForPick(const ListBox& box, const ask::Notice& notice) {
    do {
        if (closing_) return -1;
        ask::show(platform_, notice);
        countdown_.WaitTicks(kPickingSlot, kPickingTicks);
        // Input handled during the wait can set closing_, so it is read again before the row
        // counts.
        if (closing_) return -1;
    } while (selectedRow(box) < 0);
    return selectedRow(box);
}

}  // namespace hc11
