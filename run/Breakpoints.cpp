// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/Breakpoints.h"

#include <algorithm>

namespace hc11 {

// Keeps a sorted vector of list indices without duplicates. Edits through toggle and set are
// checked against the list's length, while the list's own changes reach follow through the
// connection made here, which the destructor cuts because its handler holds this object.
Breakpoints::Breakpoints(ListBox& list)
    : list_(list), connection_(list.itemsChanged.connect([this](const ListChange& change) { follow(change); })) {}

Breakpoints::~Breakpoints() { list_.itemsChanged.disconnect(connection_); }

bool Breakpoints::contains(int line) const { return std::binary_search(lines_.begin(), lines_.end(), line); }

bool Breakpoints::toggle(int line) {
    if (line < 0 || line >= list_.listCount()) return false;
    // The one search finds both the match to erase and the place to insert, so the order that
    // contains needs for its binary search is kept.
    const auto at = std::lower_bound(lines_.begin(), lines_.end(), line);
    if (at != lines_.end() && *at == line) lines_.erase(at);
    else lines_.insert(at, line);
    changed.notify();
    return true;
}

void Breakpoints::set(std::vector<int> lines) {
    std::erase_if(lines, [this](int line) { return line < 0 || line >= list_.listCount(); });
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    lines_ = std::move(lines);
    changed.notify();
}

void Breakpoints::follow(const ListChange& change) {
    if (lines_.empty() || change.kind == ListChange::Kind::Replaced) return;
    FollowItems(lines_, change, list_.listCount());
    std::erase(lines_, -1);  // the order stays: every index moved the same way
    changed.notify();
}

}  // namespace hc11
