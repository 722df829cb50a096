// SPDX-License-Identifier: GPL-3.0-or-later
// The trace's ring: the newest lines up to its capacity, the oldest first, whatever the
// number recorded, and the same when its capacity changes; each line's text as it was when
// the line ran, whatever the program's changes after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "run/TraceRing.h"

namespace hc11 {
namespace {

// A program of `lines` lines, "line 0", "line 1" ...
struct Program {
    ListBox list;
    explicit Program(int lines = 10000) {
        for (int line = 0; line < lines; ++line) list.addItem("line " + std::to_string(line));
    }
};

// Records lines from, from + 1 ... with the line number in A.
void recordLines(TraceRing& ring, int count, int from = 0) {
    MachineState state;
    for (int line = from; line < from + count; ++line) {
        state.registers[IndexOf(kRegA)] = line;
        ring.record(line, state, line + 1);
    }
}

std::vector<int> heldLines(const TraceRing& ring) {
    std::vector<int> lines;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const TracedLine& held = ring.at(i);
        EXPECT_EQ(held.text, "line " + std::to_string(held.index));
        EXPECT_EQ(held.registers[IndexOf(kRegA)], held.index);
        EXPECT_EQ(held.nextLine, held.index + 1);
        lines.push_back(held.index);
    }
    return lines;
}

std::vector<int> range(int first, int last) {
    std::vector<int> lines;
    for (int line = first; line <= last; ++line) lines.push_back(line);
    return lines;
}

TEST(TraceRing, HoldsTheNewestLinesUpToItsCapacityOldestFirst) {
    struct Case {
        std::size_t capacity;
        int recorded;
        std::vector<int> held;
    };
    const Case cases[] = {
        {1, 0, {}},          {1, 1, {0}},          {1, 5, {4}},
        {3, 2, {0, 1}},      {3, 3, {0, 1, 2}},    {3, 4, {1, 2, 3}},
        {3, 7, {4, 5, 6}},   {3, 9, {6, 7, 8}},    {100, 250, range(150, 249)},
    };
    for (const Case& c : cases) {
        Program program;
        TraceRing ring(program.list, c.capacity);
        recordLines(ring, c.recorded);
        EXPECT_EQ(heldLines(ring), c.held) << c.capacity << " kept, " << c.recorded << " recorded";
        EXPECT_LE(ring.size(), c.capacity);
    }
}

TEST(TraceRing, ACapacityOfNoneKeepsOneLine) {
    Program program;
    TraceRing ring(program.list, 0);
    EXPECT_EQ(ring.capacity(), 1u);
    recordLines(ring, 3);
    EXPECT_EQ(heldLines(ring), std::vector<int>{2});
}

TEST(TraceRing, ANewCapacityKeepsTheNewestLinesInOrder) {
    struct Case {
        std::size_t before;
        int recorded;
        std::size_t after;
        std::vector<int> held;       // at once
        std::vector<int> heldLater;  // after three lines more
    };
    const Case cases[] = {
        {5, 8, 2, {6, 7}, {9, 10}},                   // shrinks a full ring that had wrapped
        {5, 3, 2, {1, 2}, {4, 5}},                    // shrinks a ring still filling
        {3, 5, 6, {2, 3, 4}, {2, 3, 4, 5, 6, 7}},     // grows: room for the next lines
        {4, 6, 4, {2, 3, 4, 5}, {5, 6, 7, 8}},        // the same capacity changes nothing
        {4, 6, 1, {5}, {8}},
    };
    for (const Case& c : cases) {
        Program program;
        TraceRing ring(program.list, c.before);
        recordLines(ring, c.recorded);
        ring.setCapacity(c.after);
        EXPECT_EQ(ring.capacity(), c.after);
        EXPECT_EQ(heldLines(ring), c.held) << c.before << " to " << c.after;
        recordLines(ring, 3, c.recorded);
        EXPECT_EQ(heldLines(ring), c.heldLater) << c.before << " to " << c.after << ", then three more";
    }
}

TEST(TraceRing, ItsRevisionMovesWithEveryLineAndEveryChange) {
    Program program;
    TraceRing ring(program.list, 2);
    auto revision = ring.revision();
    for (int i = 0; i < 4; ++i) {
        recordLines(ring, 1, i);
        EXPECT_NE(ring.revision(), revision);
        revision = ring.revision();
    }
    ring.setCapacity(1);
    EXPECT_NE(ring.revision(), revision);
    revision = ring.revision();
    ring.clear();
    EXPECT_NE(ring.revision(), revision);
    EXPECT_TRUE(ring.empty());
}

TEST(TraceRing, AFullRingReusesItsSlots) {
    Program program;
    TraceRing ring(program.list, 4);
    recordLines(ring, 4);
    const TracedLine* first = &ring.at(0);
    recordLines(ring, 1000, 4);
    // The same four slots, still in order.
    std::vector<const TracedLine*> slots;
    for (std::size_t i = 0; i < ring.size(); ++i) slots.push_back(&ring.at(i));
    EXPECT_NE(std::find(slots.begin(), slots.end(), first), slots.end());
    EXPECT_EQ(heldLines(ring), range(1000, 1003));
}

// Before each change the lines recorded since the last one keep their texts; afterwards
// the lines read the program as it is.
TEST(TraceRing, EachLineKeepsItsTextAsItRanWhateverTheProgramDoesAfter) {
    struct Case {
        const char* change;
        std::function<void(ListBox&)> apply;
    };
    const Case cases[] = {
        {"replaced", [](ListBox& list) { list.setList(1, "changed"); }},
        {"removed", [](ListBox& list) { list.removeItem(0); }},
        {"inserted before", [](ListBox& list) { list.addItem("new", 0); }},
        {"appended", [](ListBox& list) { list.addItem("new"); }},
        {"cleared", [](ListBox& list) { list.clear(); }},
    };
    for (const Case& c : cases) {
        Program program(3);
        TraceRing ring(program.list, 10);
        recordLines(ring, 3);
        const std::string firstRead = ring.at(2).text;  // one read before the change, the others not
        c.apply(program.list);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < ring.size(); ++i) texts.push_back(ring.at(i).text);
        EXPECT_EQ(texts, (std::vector<std::string>{"line 0", "line 1", "line 2"})) << c.change;
        EXPECT_EQ(firstRead, "line 2") << c.change;

        // A line run after the change reads the program as it is now, and keeps that.
        program.list.addItem("at the end");
        recordLines(ring, 1, program.list.listCount() - 1);
        program.list.setList(program.list.listCount() - 1, "changed again");
        EXPECT_EQ(ring.at(ring.size() - 1).text, "at the end") << c.change;
        EXPECT_EQ(ring.at(0).text, "line 0") << c.change;
    }
}

TEST(TraceRing, ALineWhoseTextWasKeptThenOverwrittenReadsTheNewLine) {
    Program program(4);
    TraceRing ring(program.list, 2);
    recordLines(ring, 2);
    program.list.setList(0, "changed");  // lines 0 and 1 keep their texts
    recordLines(ring, 2, 2);             // and leave the ring for lines 2 and 3
    EXPECT_EQ(ring.at(0).text, "line 2");
    EXPECT_EQ(ring.at(1).text, "line 3");
}

}  // namespace
}  // namespace hc11
