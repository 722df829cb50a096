// SPDX-License-Identifier: GPL-3.0-or-later
// A comment line's text is what follows its "*" or ";", trailing blanks off, and only a
// comment line has one; its fields say the same of the line.

#include <gtest/gtest.h>

#include <string>

#include "import/ImportSourceLine.h"

namespace hc11 {
namespace {

TEST(CommentText, IsWhatFollowsTheMarkOfACommentLine) {
    const struct {
        std::string line;
        std::string comment;
        bool commentLine;
    } cases[] = {
        {"* a heading", " a heading", true},
        {"*", "", true},
        {"; after a semicolon  \t", " after a semicolon", true},
        {" \t  * indented", " indented", true},
        {"**** banner ****", "*** banner ****", true},
        {"", "", false},
        {"   \t", "", false},
        {"LOOP LDAA #1 ; not a comment line", "", false},
        {"LABEL", "", false},
        {" NOP *", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommentText(c.line), c.comment) << '"' << c.line << '"';
        EXPECT_EQ(SplitOrdinaryLine(c.line).kind == OrdinaryLine::Kind::Comment, c.commentLine) << '"' << c.line << '"';
    }
}

}  // namespace
}  // namespace hc11
