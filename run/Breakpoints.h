// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines a run stops before: a sorted set of instruction-list indices that follows its
// lines as lines are inserted and deleted (a deleted line's breakpoint goes with it).

#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "controls/Signal.h"

namespace hc11 {

class Breakpoints {
public:
    explicit Breakpoints(ListBox& list);
    ~Breakpoints();
    Breakpoints(const Breakpoints&) = delete;
    Breakpoints& operator=(const Breakpoints&) = delete;

    // Sets or clears the breakpoint on a line of the list; false for a line it does not have.
    bool toggle(int line);
    bool has(int line) const {
        if (lines_.empty()) [[likely]]
            return false;
        return contains(line);
    }
    bool empty() const { return lines_.empty(); }
    const std::vector<int>& lines() const { return lines_; }
    // Replaces them all; lines the list does not have are left out.
    void set(std::vector<int> lines);

    // After every change, for the marks beside the list.
    Signal<> changed;

private:
    bool contains(int line) const;
    void follow(const ListChange& change);

    ListBox& list_;
    Signal<const ListChange&>::Connection connection_;
    std::vector<int> lines_;
};

}  // namespace hc11
