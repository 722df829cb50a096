// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/LineScanner.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "tests/support/TraceText.h"

namespace hc11 {
namespace {

using namespace std::string_literals;

using test::Printable;
using test::Repeat;

// ---------------------------------------------------------------------------
// CharClass

TEST(LineScannerCharClass, EveryByteHasTheClassOfItsRange) {
    // Every byte outside these ranges, bytes 128-255 and control characters
    // included, is class 0 whatever the locale says.
    const struct {
        // Both ends are inclusive and no two ranges overlap, so a byte matches at most one row. As
        // unsigned char, bounds compare correctly with the int counter for bytes above 127 too.
        unsigned char first, last;
        int cls;
    } ranges[] = {
        {'\t', '\t', kClassWhite}, {' ', ' ', kClassWhite},   {'0', '9', kClassDigit},
        {'A', 'Z', kClassUpper},   {'a', 'z', kClassLower},   {'_', '_', kClassUnderscore},
        {'#', '#', kClassImmediate}, {'*', '*', kClassComment},
    };
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int byte = 0; byte < 256; ++byte) {
        int expected = kClassOther;
        for (const auto& r : ranges)
            if (byte >= r.first && byte <= r.last) expected = r.cls;
        // Built from a length and a character, the text keeps byte 0 as one character; a C string
        // would end there and get the empty class instead.
        const std::string text(1, static_cast<char>(byte));
        SCOPED_TRACE("byte " + std::to_string(byte));
        EXPECT_EQ(CharClass(text), expected);
    }
}

TEST(LineScannerCharClass, DecidedByTheFirstCharacterOnly) {
    // The classes are plain numbers here, so renumbering a constant makes a row fail. Empty text
    // gives -99, while "\0"s holds one zero byte and gives 0.
    const struct {
        std::string text;
        int expected;
    } cases[] = {
        {"", -99},   {"_x", 4},   {"x_", 3},   {"#", -5},   {",", 0},    {",A", 0},
        {" A", -1},  {"\tA", -1}, {"#5", -5},  {"*c", -6},  {"9z", 1},   {"Z9", 2},
        {"\n", 0},   {"\r", 0},   {"\0"s, 0},  {"\xff" "A", 0},
        {Repeat(' ', 100000) + "A", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        EXPECT_EQ(CharClass(c.text), c.expected);
    }
}

// ---------------------------------------------------------------------------
// CharAt

TEST(LineScannerCharAt, OneCharacterOrEmptyOutsideTheText) {
    const std::string longText = Repeat('x', 100000) + "Z";
    // Position 1 is the first character, so "ABC" ends at 3 and 4 is already outside. INT_MIN
    // matters because subtracting 1 from it before a range check would overflow. The "\0"s result
    // is a one-character text, not an empty one.
    const struct {
        std::string text;
        int position;
        std::string expected;
    } cases[] = {
        {"ABC", 1, "A"},      {"ABC", 2, "B"},      {"ABC", 3, "C"},
        {"ABC", 4, ""},       {"ABC", 0, ""},       {"ABC", -1, ""},
        {"ABC", INT_MAX, ""}, {"ABC", INT_MIN, ""}, {"", 1, ""},
        {"", 0, ""},          {"", -1, ""},         {" ", 1, " "},
        {"\xff\x80", 2, "\x80"}, {"A\0B"s, 2, "\0"s},
        {longText, 100001, "Z"}, {longText, 100002, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text) + " at " + std::to_string(c.position));
        EXPECT_EQ(CharAt(c.text, c.position), c.expected);
    }
}

// Scans stop on the empty text CharAt gives beyond either end.
TEST(LineScannerCharAt, OutsideTheTextHasTheEmptyClass) {
    // For a three-character text, 0 and 4 are the nearest positions outside on either side.
    for (int position : {0, -1, 4, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(CharClass(CharAt("ABC", position)), kClassEmpty);
    }
}

// ---------------------------------------------------------------------------
// GetToken

TEST(LineScannerGetToken, ReturnsTheNameAndMovesToTheNextNonBlank) {
    // A token is a run of letters, digits and underscores; blanks and tabs after it are skipped.
    // In "LDAA  #$10" from 1 the token covers 1 to 4, the blanks are 5 and 6, and the position
    // stops at 7. Starting on a delimiter leaves the position unchanged, so a caller that loops
    // must step over it or it will never advance.
    const struct {
        std::string text;
        int start;
        std::string token;
        int after;
    } cases[] = {
        {"LDAA  #$10", 1, "LDAA", 7},
        {"LDAA  #$10", 7, "", 7},       // a delimiter is left for the caller
        {"AB,", 1, "AB", 3},
        {"AB,", 3, "", 3},
        {"AB", 1, "AB", -1},
        {"AB  ", 1, "AB", -1},
        {"AB ", 1, "AB", -1},
        {"AB CD", 1, "AB", 4},
        {"AB CD", 4, "CD", -1},
        {"AB , CD", 1, "AB", 4},
        {"AB\tCD", 1, "AB", 4},
        {"AB \t CD", 1, "AB", 6},
        {"AB   ,", 1, "AB", 6},
        {"LDAA 0,X", 6, "0", 7},
        {"LDAA 0,X", 7, "", 7},
        {"LDAA 0,X", 8, "X", -1},
        {"A_1b", 1, "A_1b", -1},
        {"LDAA", 3, "AA", -1},
        {"AB*comment", 1, "AB", 3},
        {"AB#", 1, "AB", 3},
        {",", 1, "", 1},
        // Starting on white space: no token, but the position moves past it.
        {"  AB", 1, "", 3},
        {" AB", 1, "", 2},
        {"  ", 1, "", -1},
        {"AB  ", 3, "", -1},
        // Line feeds, carriage returns and other bytes are delimiters, not white space.
        {"AB\nCD", 1, "AB", 3},
        {"AB \n", 1, "AB", 4},
        {"AB\r", 1, "AB", 3},
        {"AB\0CD"s, 1, "AB", 3},
        {"AB\xff" "CD", 1, "AB", 3},
        {"\xff", 1, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text) + " from " + std::to_string(c.start));
        // GetToken writes to its argument, so each row scans with its own copy, and the new
        // position is checked after the call.
        int position = c.start;
        EXPECT_EQ(GetToken(c.text, position), c.token);
        EXPECT_EQ(position, c.after);
    }
}

TEST(LineScannerGetToken, PositionOutsideTheTextEndsTheScan) {
    // A start of -1 gives -1 again, so calling GetToken once more after the end of a scan changes
    // nothing.
    const struct {
        std::string text;
        int start;
    } cases[] = {
        {"AB", 0},       {"AB", -1},      {"AB", -5},  {"AB", 3},
        {"AB", INT_MAX}, {"AB", INT_MIN}, {"", 1},     {"", 0},
        {"", -1},        {"", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text) + " from " + std::to_string(c.start));
        int position = c.start;
        EXPECT_EQ(GetToken(c.text, position), "");
        EXPECT_EQ(position, -1);
    }
}

TEST(LineScannerGetToken, LongLines) {
    const std::string name = Repeat('A', 100000);
    // With "A", 10000 blanks and "B", the blanks fill positions 2 to 10001 and the scan stops at
    // 10002.
    const struct {
        std::string text;
        int start;
        std::string token;
        int after;
    } cases[] = {
        {name, 1, name, -1},
        {name, 100000, "A", -1},
        {name, 100001, "", -1},
        {"A" + Repeat(' ', 10000) + "B", 1, "A", 10002},
        {"A" + Repeat(' ', 10000), 1, "A", -1},
        {Repeat(' ', 10000) + ",", 1, "", 10001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text) + " from " + std::to_string(c.start));
        int position = c.start;
        const std::string token = GetToken(c.text, position);
        // Comparing sizes first reports two numbers, and EXPECT_TRUE then avoids printing both
        // 100000-character texts as EXPECT_EQ would.
        EXPECT_EQ(token.size(), c.token.size());
        EXPECT_TRUE(token == c.token);
        EXPECT_EQ(position, c.after);
    }
}

// ---------------------------------------------------------------------------
// GetWord

TEST(LineScannerGetWord, RunOfNonBlankCharactersFromTheStart) {
    const std::string longWord = Repeat('x', 100000);
    // Unlike GetToken, a word runs through delimiters: from 6 in "LDAA 0,X" it is "0,X", not "0".
    // A start on a blank gives empty text instead of skipping ahead. From 50001, the long word has
    // 50000 characters left.
    const struct {
        std::string text;
        int start;
        std::string expected;
    } cases[] = {
        {"LDAA 0,X", 6, "0,X"},
        {"LDAA 5", 5, ""},           // the start character is a blank
        {"LDAA 0,X", 1, "LDAA"},
        {"LDAA 0,X", 2, "DAA"},
        {"LDAA 0,X", 8, "X"},
        {"LDAA 0,X", 9, ""},
        {"LDAA 0,X", 0, ""},
        {"LDAA 0,X", -1, ""},
        {"LDAA 0,X", INT_MAX, ""},
        {"LDAA 0,X", INT_MIN, ""},
        {"", 1, ""},
        {"", 0, ""},
        {"\t", 1, ""},
        {"  AB", 1, ""},
        {"  AB", 3, "AB"},
        {"AB\tCD", 1, "AB"},
        {"A,B;C", 1, "A,B;C"},       // delimiters belong to the word
        {"#$10 ", 1, "#$10"},
        {"*x y", 1, "*x"},
        {"\xff\x80 z", 1, "\xff\x80"},
        // Only blanks and tabs end a word.
        {"AB\nCD", 1, "AB\nCD"},
        {"AB\rCD e", 1, "AB\rCD"},
        {"AB\0CD x"s, 1, "AB\0CD"s},
        {longWord + " y", 1, longWord},
        {longWord, 50001, Repeat('x', 50000)},
        {"A" + Repeat(' ', 10000) + "B", 10002, "B"},
        {"A" + Repeat(' ', 10000) + "B", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text) + " from " + std::to_string(c.start));
        const std::string word = GetWord(c.text, c.start);
        EXPECT_TRUE(word == c.expected) << "word: " << Printable(word);
    }
}

// ---------------------------------------------------------------------------
// AndOrAnd: a And ((b And c) Or (d And e))

TEST(LineScannerAndOrAnd, TrueOnlyWithAAndOneFullPair) {
    // Combinations giving true, as bits a b c d e.
    const unsigned trueRows[] = {
        0b11100, 0b11101, 0b11110, 0b11111,  // a, b, c
        0b10011, 0b10111, 0b11011,           // a, d, e (b and c not both set)
    };
    // The five bits of row run through all 32 combinations, with a as 16 and e as 1. Row 23 is
    // 10111: a, d and e are set, so it is true although b is clear. Expected values come from the
    // list, so the formula is not tested against itself.
    for (unsigned row = 0; row < 32; ++row) {
        const bool a = row & 16, b = row & 8, c = row & 4, d = row & 2, e = row & 1;
        bool expected = false;
        for (unsigned t : trueRows) expected = expected || t == row;
        SCOPED_TRACE(testing::Message() << "a b c d e = " << a << b << c << d << e);
        EXPECT_EQ(AndOrAnd(a, b, c, d, e), expected);
    }
}

}  // namespace
}  // namespace hc11
