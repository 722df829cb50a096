// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ListBox.h"

#include <algorithm>

namespace hc11 {

namespace {
// list() returns a reference, so its empty result needs storage that outlives the call.
const std::string kNoItem;
}

const std::string& ListBox::list(int index) const {
    if (index < 0 || index >= listCount()) return kNoItem;
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::addItem(std::string_view text, int index) {
    if (index < 0 || index >= listCount()) index = listCount();
    itemsChanging.notify(ListChange{ListChange::Kind::Inserted, index});
    items_.insert(static_cast<std::size_t>(index), std::string(text));
    // The selection stays on the same item, as in a toolkit list box.
    const bool shifted = listIndex_ >= index;
    if (shifted) ++listIndex_;
    itemsChanged.notify(ListChange{ListChange::Kind::Inserted, index});
    changed.notify(Property::Items);
    if (shifted) moveSelection(listIndex_);
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= listCount()) return;
    itemsChanging.notify(ListChange{ListChange::Kind::Removed, index});
    items_.erase(static_cast<std::size_t>(index));
    const int selected = listIndex_ == index ? -1 : listIndex_ > index ? listIndex_ - 1 : listIndex_;
    const bool moved = selected != listIndex_;
    listIndex_ = selected;
    itemsChanged.notify(ListChange{ListChange::Kind::Removed, index});
    changed.notify(Property::Items);
    if (moved) moveSelection(selected);
}

void ListBox::setList(int index, std::string_view text) {
    if (index < 0 || index >= listCount()) return;
    if (items_[static_cast<std::size_t>(index)] == text) return;
    // A listener may read the items, which can move them: the item is found again after.
    itemsChanging.notify(ListChange{ListChange::Kind::Replaced, index});
    items_[static_cast<std::size_t>(index)].assign(text.data(), text.size());
    itemsChanged.notify(ListChange{ListChange::Kind::Replaced, index});
    changed.notify(Property::Items);
}

void ListBox::clear() {
    if (items_.empty() && listIndex_ == -1) return;
    itemsChanging.notify(ListChange{ListChange::Kind::Cleared, -1});
    items_.clear();
    const bool hadSelection = listIndex_ != -1;
    listIndex_ = -1;
    itemsChanged.notify(ListChange{ListChange::Kind::Cleared, -1});
    changed.notify(Property::Items);
    if (hadSelection) moveSelection(-1);
}

void ListBox::setGutterWidth(int units) {
    units = std::max(units, 0);
    if (gutterWidth_ == units) return;
    gutterWidth_ = units;
    changed.notify(Property::Marks);
}

void ListBox::setMarkColour(std::int64_t colour) {
    if (markColour_ == colour) return;
    markColour_ = colour;
    changed.notify(Property::Marks);
}

bool ListBox::marked(int line) const { return std::binary_search(markedLines_.begin(), markedLines_.end(), line); }

void ListBox::setMarkedLines(std::vector<int> lines) {
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    if (lines == markedLines_) return;
    markedLines_ = std::move(lines);
    changed.notify(Property::Marks);
}

void ListBox::userPressed(int index) {
    // Selecting comes first so that both hooks see the new index; they also run when the selection
    // did not change.
    setListIndex(index);
    if (onMouseDown) onMouseDown();
    if (onClick) onClick();
}

void FollowItems(std::vector<int>& indices, const ListChange& change, int countAfter) {
    switch (change.kind) {
        case ListChange::Kind::Inserted:
            // An item added at the end moves nothing.
            if (change.index == countAfter - 1) return;
            for (int& index : indices) {
                if (index >= change.index) ++index;
            }
            return;
        case ListChange::Kind::Removed:
            // Removing 2 turns 1, 2, 3 into 1, -1, 2. Entries already -1 stay so.
            for (int& index : indices) {
                if (index == change.index) index = -1;
                else if (index > change.index) --index;
            }
            return;
        case ListChange::Kind::Cleared:
            for (int& index : indices) index = -1;
            return;
        case ListChange::Kind::Replaced: return;
    }
}

}  // namespace hc11
