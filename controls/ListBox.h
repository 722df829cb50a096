// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// List box model: items, the selected index (-1 for none), and notifications that say
// which items changed so views and caches can follow without re-reading everything.
//
// The selection moves at every line of a run, so views hear of it through
// `selectionRevision`, one change per show, and compare its value at their own refresh.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Control.h"
#include "controls/GapVector.h"
#include "controls/WatchedRevision.h"

namespace hc11 {

struct ListChange {
    enum class Kind { Inserted, Removed, Replaced, Cleared };
    Kind kind;
    int index;  // unused for Cleared
};

class ListBox : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::ListBox; }

    int listCount() const { return static_cast<int>(items_.size()); }
    // The item's text; empty text for an index outside the list.
    const std::string& list(int index) const;
    const std::vector<std::string>& items() const { return items_.compact(); }

    // Adds at the end, or before `index` when it is inside the list.
    void addItem(std::string_view text, int index = -1);
    void removeItem(int index);
    void setList(int index, std::string_view text);
    void clear();

    int listIndex() const { return listIndex_; }
    // Selects an item, or none with -1; other values are ignored.
    // A run moves the selection at every line: written where it is called.
    [[gnu::always_inline]] void setListIndex(int index) {
        if (index == listIndex_ || index < -1 || index >= listCount()) return;
        moveSelection(index);
    }

    // A narrow gutter inside the list's left edge, `units` wide (0, as at first: none), with
    // a mark in the mark colour beside each marked line (kept sorted, without repeats). A
    // click in the gutter beside a line goes to onGutterClick with that line.
    int gutterWidth() const { return gutterWidth_; }
    void setGutterWidth(int units);
    std::int64_t markColour() const { return markColour_; }
    void setMarkColour(std::int64_t colour);
    const std::vector<int>& markedLines() const { return markedLines_; }
    bool marked(int line) const;
    void setMarkedLines(std::vector<int> lines);
    std::function<void(int line)> onGutterClick;
    void userClickedGutter(int line) { if (onGutterClick && line >= 0 && line < listCount()) onGutterClick(line); }

    // Event hooks the owning window sets; views call them.
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onMouseDown;
    std::function<void()> onMouseMove;
    std::function<void()> onClick;
    std::function<void(int index)> onDblClick;

    // The user typed a key while the list had the focus.
    void typeKey(int keyAscii) { if (onKeyPress) onKeyPress(keyAscii); }
    // The user pressed the mouse on an item (or outside the items, with -1).
    void userPressed(int index);
    // The user double-clicked an item.
    void userDoubleClicked(int index) { if (onDblClick) onDblClick(index); }

    // Told before an item is added, removed or replaced, or the list is cleared, while the
    // items are still as they were (for a reader that must keep what a change takes away).
    Signal<const ListChange&> itemsChanging;
    Signal<const ListChange&> itemsChanged;
    // Every change of listIndex(), for the core's own followers; views watch
    // selectionRevision instead, so that a run's lines do not reach them one by one.
    Signal<int> selectionChanged;
    // Advances at every change of listIndex(), whether it was selected or moved with its item.
    WatchedRevision selectionRevision;

private:
    void moveSelection(int index) {
        listIndex_ = index;
        selectionRevision.advance();
        selectionChanged.notify(index);
    }

    // Kept with a gap where the list was last edited: a pass over a long list that adds or
    // removes items as it goes costs no more than the pass.
    mutable GapVector<std::string> items_;
    int listIndex_ = -1;
    int gutterWidth_ = 0;
    std::int64_t markColour_ = kDefaultColour;
    std::vector<int> markedLines_;
};

// Keeps indices of a list's items on the same items as the list changes: an item inserted
// at or before one moves it down, a removed item's index becomes -1 and the ones below it
// move up, a cleared list leaves every index -1. `countAfter`: the list's count after the
// change.
void FollowItems(std::vector<int>& indices, const ListChange& change, int countAfter);

}  // namespace hc11
