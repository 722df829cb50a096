// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ListRestore.h"

namespace hc11 {

void RestoreItems(ListBox& list, const std::vector<std::string>& items) {
    const int want = static_cast<int>(items.size());
    int front = 0;
    while (front < want && front < list.listCount() && list.list(front) == items[static_cast<std::size_t>(front)])
        ++front;
    int back = 0;
    while (back < want - front && back < list.listCount() - front &&
           list.list(list.listCount() - 1 - back) == items[static_cast<std::size_t>(want - 1 - back)])
        ++back;
    // Between them: replace what both have, then remove or insert the rest.
    const int haveMiddle = list.listCount() - front - back;
    const int wantMiddle = want - front - back;
    const int common = haveMiddle < wantMiddle ? haveMiddle : wantMiddle;
    for (int i = 0; i < common; ++i) list.setList(front + i, items[static_cast<std::size_t>(front + i)]);
    for (int i = common; i < haveMiddle; ++i) list.removeItem(front + common);
    for (int i = common; i < wantMiddle; ++i) list.addItem(items[static_cast<std::size_t>(front + i)], front + i);
}

}  // namespace hc11
