// SPDX-License-Identifier: GPL-3.0-or-later
// A word reads back as it was given, held in place or on the heap, through copies, moves and
// appends that carry it from one to the other.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "import/WordText.h"

namespace hc11 {
namespace {

TEST(WordText, ReadsBackAsGivenInPlaceAndOnTheHeap) {
    // The longest in place, the first on the heap, and far beyond.
    const std::string words[] = {"", "A", "LDAA", std::string(14, 'B'), std::string(15, 'C'), std::string(16, 'D'),
                                 std::string(100000, 'E'), std::string("NUL\0IN", 6)};
    for (const std::string& word : words) {
        SCOPED_TRACE(word.size());
        WordText text(word);
        EXPECT_EQ(text.view(), word);
        EXPECT_EQ(text.size(), word.size());
        EXPECT_EQ(text.empty(), word.empty());
        WordText copy(text);
        EXPECT_EQ(copy, text);
        WordText assigned("other");
        assigned = copy;
        EXPECT_EQ(assigned.view(), word);
        WordText moved(std::move(copy));
        EXPECT_EQ(moved.view(), word);
        assigned = std::move(moved);
        EXPECT_EQ(assigned.view(), word);
        assigned = assigned;  // NOLINT(clang-diagnostic-self-assign-overloaded)
        EXPECT_EQ(assigned.view(), word);
    }
}

TEST(WordText, AppendsAcrossTheLongestInPlace) {
    const struct {
        std::string start;
        std::string more;
    } cases[] = {
        {"CLR", "A"}, {std::string(13, 'F'), "A"}, {std::string(14, 'G'), "B"}, {std::string(20, 'H'), "X"}, {"", ""},
    };
    for (const auto& c : cases) {
        WordText text(c.start);
        text += c.more;
        EXPECT_EQ(text.view(), c.start + c.more);
        WordText byChar(c.start);
        if (!c.more.empty()) byChar += c.more[0];
        EXPECT_EQ(byChar, text);
    }
}

}  // namespace
}  // namespace hc11
