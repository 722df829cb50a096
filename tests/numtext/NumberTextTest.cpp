// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/TraceText.h"

namespace hc11 {
namespace {

using namespace std::string_literals;
constexpr std::int32_t kMax = INT32_MAX;
constexpr std::int32_t kMin = INT32_MIN;
// A nullopt in a table becomes an empty optional, which never equals 0, so an overflow cannot pass
// for a valid zero.
constexpr std::nullopt_t kOverflow = std::nullopt;

using test::Printable;
using test::Repeat;

// Shared by the tests of ConvertNumberText, BinStr2Num and HexBinBCDStr2Num. The last one reports
// overflow through a box, so its rows must hold a number.
struct ConvertCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

// The checks sit in a helper, so a failure would point at the same line for every table; the trace
// adds the text that failed.
void CheckConvert(const std::vector<ConvertCase>& cases) {
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        EXPECT_EQ(ConvertNumberText(c.text), c.expected);
    }
}

// ---------------------------------------------------------------------------
// ConvertNumberText: the decimal/hexadecimal conversion every prompt shares.

TEST(NumberTextConvert, DecimalStopsAtFirstCharacterThatCannotContinue) {
    // The longest usable start of the text counts and the rest is ignored: "1.2.3" is read as 1.2
    // and rounds to 1, and "0x10" stops at the x and gives 0. In "--5" the second sign ends the
    // number before any digit, which gives 0 and not an overflow.
    CheckConvert({
        {"0", 0},        {"496", 496},   {" 12", 12},     {"-1", -1},     {"+5", 5},
        {"-0", 0},       {"00042", 42},  {"12abc", 12},   {"abc", 0},     {"", 0},
        {"1f", 1},       {"5-", 5},      {"1-2", 1},      {"1.2.3", 1},   {"12,5", 12},
        {"--5", 0},      {"+-5", 0},     {"-", 0},        {"+", 0},       {".", 0},
        {"-.", 0},       {"e5", 0},      {"E", 0},        {"0x10", 0},
        // Only "e"/"E" start an exponent and only "&h"/"&H" start hexadecimal.
        {"1d2", 1},      {"1D2", 1},     {"&o17", 0},     {"&", 0},       {"&x1", 0},
        // The "$" and "%" prefixes belong to the callers, not to this conversion.
        {"$10", 0},      {"%101", 0},
    });
}

TEST(NumberTextConvert, BlanksTabsAndLineFeedsAreSkippedAnywhere) {
    // Skipping works inside a number, after a sign, around the exponent marker and within the "&h"
    // prefix. So "1 . 5" is 1.5 and rounds to 2, "1e - 2" is 0.01 and gives 0, and "&h1 F 0" is
    // 1F0, which is 256 + 240 = 496. Two numbers separated by a blank therefore merge: "7   3" is
    // 73.
    CheckConvert({
        {"1 2", 12},         {"1\t2\n3", 123},  {" - 5", -5},       {"1 . 5", 2},
        {"1 e 2", 100},      {"1e - 2", 0},     {"\n\t 7", 7},      {"12 abc", 12},
        {"7   3", 73},       {"&h 1 f", 31},    {"& h1f", 31},      {"&h1 F 0", 496},
        {" &H10", 16},       {"   ", 0},        {"\t\n", 0},
        // Other control characters are not white space: they end the number.
        {"1\r2", 1},         {"\r5", 0},        {"\v5", 0},         {"\f5", 0},
        {"5\v5", 5},
    });
}

TEST(NumberTextConvert, HexadecimalIsUnsignedAndMustFitSigned32Bits) {
    // The limit applies to the value and not to the number of digits, so leading zeros do no harm.
    // "&h80000000" is an overflow and not the smallest negative number, and "&hFFFF" is 65535, not
    // -1. A sign is refused on either side of the prefix. In "&h1e3" the e is a digit, giving 256
    // + 224 + 3 = 483 instead of an exponent.
    CheckConvert({
        {"&h1F0", 496},     {"&H1f0", 496},      {"&hFFFF", 65535},   {"&h8000", 32768},
        {"&hfF", 255},      {"&h", 0},           {"&H", 0},           {"&hxyz", 0},
        {"&hg", 0},         {"&h1g2", 1},        {"&h1.5", 1},        {"&h1e3", 0x1e3},
        {"&h-1", 0},        {"-&h1", 0},         {"&h0000000000000001F", 31},
        {"&h7FFFFFFF", kMax},
        {"&h80000000", kOverflow},
        {"&hFFFFFFFF", kOverflow},
        // Wider than 32 and 64 bits: must not wrap around to a small value.
        {"&h100000000", kOverflow},
        {"&h10000000000000000", kOverflow},
        {"&h100000000000000001", kOverflow},
    });
}

TEST(NumberTextConvert, FractionsAndExponentsRoundHalvesToEven) {
    // Rounding comes after the exponent is applied: "25e-1" is 2.5 and goes to the even 2, while
    // "35e-1" is 3.5 and goes to 4. Anything beyond the half decides normally, as 2.5000001 gives
    // 3. The exponent itself is a whole number, so "1e2.5" stops at the point and gives 100.
    CheckConvert({
        {"0.5", 0},       {"1.5", 2},       {"2.5", 2},        {"3.5", 4},
        {"-0.5", 0},      {"-1.5", -2},     {"-2.5", -2},      {"-3.5", -4},
        {"12.5", 12},     {"13.5", 14},     {"0.49999", 0},    {"0.50001", 1},
        {"2.5000001", 3}, {"-2.5000001", -3}, {"2.4999999", 2},
        {".6", 1},        {"-.6", -1},      {"-.5", 0},        {"5.", 5},
        {"5.e1", 50},     {".e1", 0},       {"1e3", 1000},     {"1E3", 1000},
        {"1e+2", 100},    {"25e-1", 2},     {"35e-1", 4},      {"-25e-1", -2},
        {"15e-1", 2},     {"5e-1", 0},      {"0.001e3", 1},    {"1000e-3", 1},
        {"1e9", 1000000000},                {"1e0000000000000000000002", 100},
        // An exponent marker without digits is not part of the number.
        {"1e", 1},        {"1e+", 1},       {"1e-", 1},        {"1e+-2", 1},
        {"1e2.5", 100},
    });
}

TEST(NumberTextConvert, SignedThirtyTwoBitLimits) {
    // The range is checked on the rounded value, so 2147483647.4 still fits. The negative side
    // reaches one further, which is why -2147483647.5 can round to its even neighbour -2147483648,
    // while 2147483647.5 cannot round up without leaving the range.
    CheckConvert({
        {"2147483647", kMax},
        {"2147483648", kOverflow},
        {"-2147483648", kMin},
        {"-2147483649", kOverflow},
        {"2147483647.4", kMax},
        {"2147483647.5", kOverflow},  // rounds to the even 2147483648
        {"2147483646.5", 2147483646},
        {"2147483645.5", 2147483646},
        {"-2147483648.5", kMin},      // rounds to the even -2147483648
        {"-2147483647.5", kMin},
        {"-2147483648.6", kOverflow},
        {"2.147483647e9", kMax},
        {"-2.147483648e9", kMin},
        {"3e9", kOverflow},
        // Would wrap to 0 and 1 in 32-bit arithmetic.
        {"4294967296", kOverflow},
        {"4294967297", kOverflow},
        {"99999999999999999999", kOverflow},
        {"-99999999999999999999", kOverflow},
    });
}

// Whole numbers of up to nine digits take a short path; the tenth digit, a second sign or a
// sign after a digit takes the full reading, and both must agree.
TEST(NumberTextConvert, WholeNumbersAtTheShortPathsEdges) {
    CheckConvert({
        {"999999999", 999999999},   {"-999999999", -999999999}, {"1000000000", 1000000000},
        {"0999999999", 999999999},  {"000000007", 7},           {"+ 7", 7},
        {"- 1 2", -12},             {"\t42\n", 42},             {"-0", 0},
        {"--1", 0},                 {"+-1", 0},                 {"1-", 1},
        {"-", 0},                   {"+", 0},                   {"12a", 12},
    });
}

TEST(NumberTextConvert, HexDigitsReadAsAfterTheHexPrefix) {
    for (const char* digits : {"1F", " 1 f", "7FFFFFFF", "80000000", "", "g1", "12g", "0000000000ff", "ffffffffff"}) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(ConvertHexDigits(digits), ConvertNumberText("&h"s + digits));
    }
}

TEST(NumberTextConvert, HugeExponents) {
    // Exponents here outgrow 32-bit and 64-bit integers, so their digits cannot simply be summed
    // into one. A zero mantissa stays 0 whatever the exponent, and a huge negative exponent gives
    // 0, not an overflow. The two balanced rows show that neither part may be judged alone: a 1
    // with 400 zeros times 10 to the -400 is exactly 1.
    CheckConvert({
        {"1e400", kOverflow},
        {"-1e400", kOverflow},
        {"1e308", kOverflow},
        {"1e309", kOverflow},
        {"1e-400", 0},
        {"-1e-400", 0},
        {"0e400", 0},
        {"0e99999999999", 0},
        {"1e2147483648", kOverflow},
        {"1e-2147483649", 0},
        {"1e99999999999999999999", kOverflow},
        {"1e-99999999999999999999", 0},
        {"1e" + Repeat('9', 30), kOverflow},
        {"1e" + Repeat('9', 31), kOverflow},
        {"1e" + Repeat('7', 37), kOverflow},
        {"1e" + Repeat('9', 100000), kOverflow},
        {"1e-" + Repeat('9', 100000), 0},
        // Many digits balanced by the exponent still give a small value.
        {"1" + Repeat('0', 400) + "e-400", 1},
        {"0." + Repeat('0', 399) + "1e400", 1},
    });
}

TEST(NumberTextConvert, BadBytesAndVeryLongTextAreHandled) {
    // Literals are split after "\xff" and "\0" because a following digit would otherwise join the
    // escape. The s suffix keeps the characters after a zero byte, which a C string would drop.
    // The long rows must finish with the same rules as short ones: 100000 leading zeros before a 5
    // still give 5.
    CheckConvert({
        {"\xff\x80", 0},
        {"7\xff", 7},
        {"\xff" "7", 0},
        {"5\x80" "5", 5},
        {"\x01", 0},
        {"\x7f" "5", 0},
        {"\0" "7"s, 0},
        {"1\0" "2"s, 1},
        {Repeat('1', 100000), kOverflow},
        {"-" + Repeat('9', 100000), kOverflow},
        {Repeat('0', 100000) + "5", 5},
        {Repeat(' ', 10000), 0},
        {Repeat(' ', 10000) + "7", 7},
        {"7" + Repeat(' ', 10000) + "3", 73},
        {"0." + Repeat('0', 100000) + "1", 0},
        {"&h" + Repeat('0', 100000) + "1f", 31},
        {"&h" + Repeat('f', 100000), kOverflow},
        {Repeat('-', 100000), 0},
        {Repeat('.', 100000), 0},
        {Repeat('\xff', 100000), 0},
    });
}

// ---------------------------------------------------------------------------
// The hex prefix rule.

// Every digit of either case, and the characters on both sides of each range.
TEST(NumberTextHexDigitValue, DigitsOfEitherCaseAndNothingNextToThem) {
    const std::pair<char, int> cases[] = {
        {'0', 0},   {'9', 9},   {'a', 10},  {'f', 15},  {'A', 10},   {'F', 15},   {'c', 12},
        {'/', -1},  {':', -1},  {'`', -1},  {'g', -1},  {'@', -1},   {'G', -1},   {'\0', -1},
        {' ', -1},  {'$', -1},  {'x', -1},  {'\x7f', -1}, {'\xff', -1},
    };
    for (const auto& [c, value] : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c)));
        EXPECT_EQ(HexDigitValue(c), value);
    }
}

TEST(NumberTextApplyHexPrefix, OnlyALeadingDollarIsReplaced) {
    // The replacement looks at the first character and nothing else: "$$1" keeps its second
    // dollar, and " $1" is unchanged because a blank comes first.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"$1F0", "&h1F0"}, {"$", "&h"},   {"$$1", "&h$1"}, {"$ 10", "&h 10"},
        {"1$", "1$"},      {" $1", " $1"}, {"", ""},       {"&h1", "&h1"},
        {"%101", "%101"},  {"42", "42"},   {"\xff$", "\xff$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        EXPECT_EQ(ApplyHexPrefix(c.text), c.expected);
    }
    // Compared with EXPECT_TRUE so that a failure does not print two texts of 100000 characters.
    const std::string digits = Repeat('7', 100000);
    EXPECT_TRUE(ApplyHexPrefix("$" + digits) == "&h" + digits);
}

// ---------------------------------------------------------------------------
// BinStr2Num: every character takes a bit position; only "1" adds its weight.

TEST(NumberTextBinStr2Num, EveryCharacterTakesAPosition) {
    // The last character has weight 1 and each step left doubles it. In "102" the 1 has weight 4
    // and the 2 adds nothing, so the result is 4; "1 0" gives 4 in the same way. Thirty ones give
    // 2^30 - 1 = 1073741823. Overflow depends on the length alone, so 31 zeros fail although their
    // sum would be 0.
    const ConvertCase cases[] = {
        {"", 0},          {"0", 0},           {"1", 1},          {"10", 2},
        {"1010", 10},     {"0001", 1},        {"1 0", 4},        {"102", 4},
        {"12", 2},        {"2", 0},           {"x1", 1},         {"1x", 2},
        {"\xff" "1", 1},  {"1\xff", 2},       {"1\0"s, 2},       {" ", 0},
        {Repeat('1', 30), 1073741823},
        {"1" + Repeat('0', 29), 536870912},
        {Repeat(' ', 29) + "1", 1},
        {Repeat(' ', 30), 0},
        // From 31 characters on the weight no longer fits, whatever they are.
        {Repeat('0', 31), kOverflow},
        {Repeat(' ', 31), kOverflow},
        {Repeat('1', 31), kOverflow},
        {Repeat('1', 32), kOverflow},
        {Repeat('0', 100000), kOverflow},
        {Repeat('1', 100000), kOverflow},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        EXPECT_EQ(BinStr2Num(c.text), c.expected);
    }
}

// ---------------------------------------------------------------------------
// Formatting: fixed-width lower-case hexadecimal and grouped binary.

struct HexCase {
    std::int32_t value;
    // Counts bits, not digits: the width is bits / 4 rounded down, so 16 gives four digits.
    int bits;
    std::string expected;
};

// Higher digits that do not fit are dropped: 300 is 0x12c, and 8 bits show "2c". Both Num2HexStr
// and AppendHex read this table, so a new row has to hold for both. The cast on 0x89ABCDEFu is
// needed because it exceeds the int32 maximum, which braces reject as narrowing.
const HexCase kHexCases[] = {
    {496, 16, "01f0"},       {255, 8, "ff"},           {511, 12, "1ff"},
    {300, 8, "2c"},          {0, 8, "00"},             {0, 16, "0000"},
    {65535, 16, "ffff"},     {65536, 16, "0000"},      {10, 4, "a"},
    {0xABCDEF, 24, "abcdef"}, {0x01234567, 32, "01234567"},
    {kMax, 32, "7fffffff"},  {kMax, 36, "07fffffff"},
    {0x12345678, 40, "0012345678"}, {1, 64, "0000000000000001"},
    {1, 160, Repeat('0', 39) + "1"},
    // Only whole digits: bits below 4 give none, 7 gives one.
    {255, 7, "f"},           {255, 3, ""},             {255, 0, ""},
    {255, -1, ""},           {255, -4, ""},            {255, INT_MIN, ""},
    // Negative values show their two's complement.
    {-1, 8, "ff"},           {-1, 16, "ffff"},         {-1, 32, "ffffffff"},
    {-2, 8, "fe"},           {-256, 16, "ff00"},       {kMin, 32, "80000000"},
    {static_cast<std::int32_t>(0x89ABCDEFu), 32, "89abcdef"},
};

TEST(NumberTextNum2HexStr, FixedWidthLowerCaseDigits) {
    for (const HexCase& c : kHexCases) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.bits) + " bits");
        EXPECT_EQ(Num2HexStr(c.value, c.bits), c.expected);
    }
}

struct BinCase {
    std::int32_t value;
    // Counts groups of four bits, as hexadecimal digits do, not single binary digits: 5 with 2
    // gives "0000 0101".
    int digits;
    std::string expected;
};

// `count` groups of zeros before the last group.
std::string ZeroGroupsThen(int count, const std::string& last) {
    // Each zero group brings its own trailing blank, so the last group follows directly and the
    // text does not end in one. A count of 39 gives 40 groups in total.
    std::string text;
    for (int i = 0; i < count; ++i) text += "0000 ";
    return text + last;
}

// Shared by the Num2BinStr and AppendBinary tests. Digits select the low end of the value, so 16
// with one digit shows "0000", its lowest four bits.
const BinCase kBinCases[] = {
    {5, 2, "0000 0101"},
    {5, 4, "0000 0000 0000 0101"},
    {0, 1, "0000"},
    {15, 1, "1111"},
    {16, 1, "0000"},
    {0xA5, 2, "1010 0101"},
    {0x1FF, 2, "1111 1111"},
    {0x1FF, 3, "0001 1111 1111"},
    {0x1234, 4, "0001 0010 0011 0100"},
    {0xFFFF, 4, "1111 1111 1111 1111"},
    {static_cast<std::int32_t>(0x89ABCDEFu), 8,
     "1000 1001 1010 1011 1100 1101 1110 1111"},
    {-1, 2, "1111 1111"},
    // Digits above the value's 32 bits are zero.
    {0x12345678, 10, "0000 0000 0001 0010 0011 0100 0101 0110 0111 1000"},
    {5, 40, ZeroGroupsThen(39, "0101")},
    {5, 0, ""},
    {5, -1, ""},
    {5, INT_MIN, ""},
};

TEST(NumberTextNum2BinStr, GroupsOfFourMostSignificantFirst) {
    for (const BinCase& c : kBinCases) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.digits) + " digits");
        EXPECT_EQ(Num2BinStr(c.value, c.digits), c.expected);
    }
}

// The allocation-free variants must show exactly what the plain ones show, after
// whatever the buffer already holds.
TEST(NumberTextAppend, AppendHexMatchesNum2HexStr) {
    for (const HexCase& c : kHexCases) {
        // Negative counts are tried in the unsigned table further down.
        if (c.bits < 0 || c.bits % 4 != 0) continue;  // AppendHex counts whole digits
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.bits) + " bits");
        // Starting with text in the buffer shows that the function adds to it and does not
        // overwrite it.
        std::string out = "R=";
        // Converting to unsigned keeps the two's complement bits: -2 becomes 0xFFFFFFFE, whose
        // last two digits are "fe".
        AppendHex(out, static_cast<std::uint32_t>(c.value), c.bits / 4);
        EXPECT_EQ(out, "R=" + c.expected);
        if (c.bits <= 32) {
            EXPECT_EQ(out, "R=" + Num2HexStr(c.value, c.bits));
        }
    }
    // Values with the top bit set must be padded with zeros, not with copies of that bit:
    // 0xFFFFFFFF in 10 digits is "00ffffffff". A negative digit count appends nothing.
    const struct {
        std::uint32_t value;
        int digits;
        std::string expected;
    } unsignedCases[] = {
        {0xFFFFFFFFu, 8, "ffffffff"}, {0xFFFFFFFFu, 10, "00ffffffff"},
        {0x80000000u, 8, "80000000"}, {0xFFu, -1, ""}, {0xFFu, INT_MIN, ""},
    };
    for (const auto& c : unsignedCases) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.digits) + " digits");
        std::string out = "R=";
        AppendHex(out, c.value, c.digits);
        EXPECT_EQ(out, "R=" + c.expected);
    }
}

TEST(NumberTextAppend, AppendBinaryMatchesNum2BinStr) {
    for (const BinCase& c : kBinCases) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.digits) + " digits");
        std::string out = "A: ";
        AppendBinary(out, static_cast<std::uint32_t>(c.value), c.digits);
        EXPECT_EQ(out, "A: " + c.expected);
        // Comparing with the returned string as well ties the two functions to each other, not
        // just to the table.
        EXPECT_EQ(out, "A: " + Num2BinStr(c.value, c.digits));
    }
}

TEST(NumberTextAppend, KeepsTheBufferWhenItHasRoom) {
    std::string out;
    // One pass adds 5 + 40 = 45 characters, so both passes need 90 and fit into the reserved 128.
    // Longer output here would allow a legitimate reallocation and break the pointer check below.
    out.reserve(128);
    const char* buffer = out.data();
    for (int i = 0; i < 2; ++i) {
        AppendHex(out, 0x1F0, 4);
        out += ' ';
        AppendBinary(out, 0x89ABCDEFu, 8);
        out += ' ';
    }
    // An unchanged data pointer means that no append moved the text to a new allocation.
    EXPECT_EQ(out.data(), buffer);
    EXPECT_EQ(out, "01f0 1000 1001 1010 1011 1100 1101 1110 1111 "
                   "01f0 1000 1001 1010 1011 1100 1101 1110 1111 ");
}

// ---------------------------------------------------------------------------
// IsNumStr: the quick test, which also trims the caller's text.

TEST(NumberTextIsNumStr, DecidesByTheFirstCharactersAndTrimsBlanks) {
    // Blanks are trimmed before the decision, and the trimmed text stays with the caller even when
    // the answer is false, as "   " becomes "". The only negative number accepted is exactly "-1";
    // "-10" and "-5" are refused. Otherwise a digit, "$", "&h" or "&H" at the start is enough, so
    // true does not mean that the rest is numeric: "$zz" and "7abc" pass.
    const struct {
        std::string text;
        bool expected;
        std::string after;
    } cases[] = {
        {"-1", true, "-1"},        {"$zz", true, "$zz"},      {"&Hxx", true, "&Hxx"},
        {"&hxx", true, "&hxx"},    {"7abc", true, "7abc"},    {"  42  ", true, "42"},
        {"", false, ""},           {"-5", false, "-5"},       {"+3", false, "+3"},
        {"%101", false, "%101"},   {"x1", false, "x1"},       {"   ", false, ""},
        {" -1 ", true, "-1"},      {"-10", false, "-10"},     {"-1x", false, "-1x"},
        {"- 1", false, "- 1"},     {"&", false, "&"},         {"&x", false, "&x"},
        {"&h", true, "&h"},        {"$", true, "$"},          {"0", true, "0"},
        {"9", true, "9"},          {" $ ", true, "$"},        {"  7  x  ", true, "7  x"},
        {".5", false, ".5"},       {"\xff", false, "\xff"},   {"\xff" "5", false, "\xff" "5"},
        {"5\xff", true, "5\xff"},  {"\x01" "5", false, "\x01" "5"},
        // Only blanks are trimmed; a tab stays and is not a digit.
        {"\t5", false, "\t5"},     {"5\t", true, "5\t"},
        {Repeat(' ', 10000), false, ""},
        {Repeat(' ', 10000) + "8" + Repeat(' ', 10000), true, "8"},
        {Repeat('9', 100000), true, Repeat('9', 100000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        // IsNumStr changes its argument, so it gets a copy and the table row stays intact for the
        // trace and the comparison.
        std::string text = c.text;
        EXPECT_EQ(IsNumStr(text), c.expected);
        EXPECT_TRUE(text == c.after) << "text after the call: " << Printable(text);
    }
}

// ---------------------------------------------------------------------------
// NumberFormValue: all four forms; overflow gives no value, and the box its caller shows
// names the text.

TEST(NumberFormValue, ConvertsEveryForm) {
    const ConvertCase cases[] = {
        {"$1F0", 496},       {"$1f0", 496},       {"&h1F0", 496},      {"&H1f0", 496},
        {"$FFFF", 65535},    {"$8000", 32768},    {"%1010", 10},       {"%102", 4},
        {"%", 0},            {"$", 0},            {" 5", 5},           {"12abc", 12},
        {"abc", 0},          {"", 0},             {"12.5", 12},        {"13.5", 14},
        {"2.5", 2},          {"-2.5", -2},        {"1 2", 12},         {"-1", -1},
        {"$ 1F", 31},        {"$-1", 0},          {"$$1", 0},          {"$%1", 0},
        {"%%1", 1},          {"% 1", 1},          {"%1 0", 4},         {"%$1", 1},
        // The prefix counts only as the very first character.
        {" $1F", 0},         {" %101", 0},        {"1%", 1},
        {"$7FFFFFFF", kMax}, {"&h7FFFFFFF", kMax}, {"2147483647", kMax},
        {"-2147483648", kMin}, {"1e-400", 0},
        {"%" + Repeat('1', 30), 1073741823},
        {"%1" + Repeat('0', 29), 536870912},
        {"$" + Repeat('0', 100000) + "1", 1},
        {"\xff\x80", 0},     {"\x01", 0},         {Repeat(' ', 10000), 0},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(Printable(c.text));
        EXPECT_EQ(NumberFormValue(c.text), c.expected.value());
    }
}

TEST(NumberFormValue, OverflowGivesNoValueAndItsBoxNamesTheText) {
    const std::string cases[] = {
        "2147483648",
        "-2147483649",
        "2147483647.5",
        "1e400",
        "$80000000",
        "$FFFFFFFF",
        "$100000000",
        "&h80000000",
        "&H100000000",
        "%" + Repeat('0', 31),
        "%" + Repeat(' ', 31),
        "%" + Repeat('1', 31),
        "%" + Repeat('1', 100000),
        Repeat('9', 100000),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(Printable(text));
        EXPECT_EQ(NumberFormValue(text), std::nullopt);
        const MessageBoxRequest box = NumberFormError(text);
        EXPECT_TRUE(box.text == "HexBinBCDStr2Num :Strr = " + text)
            << "box text: " << Printable(box.text);
        EXPECT_EQ(box.title, "Error!");
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    }
}

// After a failure the next conversion must work normally.
TEST(NumberFormValue, FailureLeavesNoStateBehind) {
    EXPECT_EQ(NumberFormValue("1e400"), std::nullopt);
    EXPECT_EQ(NumberFormValue("$1F0"), 496);
    EXPECT_EQ(NumberFormValue("%" + Repeat('0', 31)), std::nullopt);
    EXPECT_EQ(NumberFormValue("%101"), 5);
}

}  // namespace
}  // namespace hc11
