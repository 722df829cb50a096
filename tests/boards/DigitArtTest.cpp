// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "tests/support/TraceText.h"
#include "boards/KPAD7SEG/DigitArt.h"

namespace hc11::test {
namespace {

// Compares the pictures drawn for a seven-segment digit with pictures put together from five line
// shapes. Each picture is seven lines: top bar, two upper lines, middle bar, two lower lines,
// bottom bar. One test goes by decimal digit and the other by segment bits, and both build what
// they expect through the same helper.
enum Shape { blank, bar, right, left, both };

std::string Picture(const std::array<Shape, 7>& shapes) {
    const char M = kSegmentMark;
    // Every shape is seven characters wide, so blank lines must carry their spaces: a picture with
    // trimmed lines would not compare equal.
    const std::map<Shape, std::string> text{
        {blank, "       "},
        {bar, std::string(" ") + std::string(5, M) + " "},
        {right, std::string(6, ' ') + M},
        {left, M + std::string(6, ' ')},
        {both, M + std::string(5, ' ') + M},
    };
    std::string out;
    // The carriage return goes before each line but the first, so none trails: 7 lines of 7
    // characters and 6 separators make 55 characters.
    for (std::size_t i = 0; i < shapes.size(); ++i) out += (i ? "\r" : "") + text.at(shapes[i]);
    return out;
}

TEST(DigitArt, DecimalDigitsHaveTheirLineShapes) {
    const std::array<std::array<Shape, 7>, 10> digits{{
        {bar, both, both, blank, both, both, bar},
        {blank, right, right, blank, right, right, blank},
        {bar, right, right, bar, left, left, bar},
        {bar, right, right, bar, right, right, bar},
        {blank, both, both, bar, right, right, blank},
        {bar, left, left, bar, right, right, bar},
        {blank, left, left, bar, both, both, bar},  // no top bar
        {bar, right, right, blank, right, right, blank},
        {bar, both, both, bar, both, both, bar},
        {bar, both, both, bar, right, right, blank},  // no bottom bar
    }};
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE("digit " + std::to_string(d));
        EXPECT_EQ(DecimalDigitArt(d), Picture(digits[static_cast<std::size_t>(d)]));
    }
    // A number outside 0 to 9 gives an empty text, not seven blank lines.
    EXPECT_EQ(DecimalDigitArt(-1), "");
    EXPECT_EQ(DecimalDigitArt(10), "");
}

TEST(DigitArt, EachSegmentLightsItsOwnLines) {
    struct Case {
        int segments;
        std::array<Shape, 7> shapes;
    };
    // Single bits come first, then pairs that share lines: B and F together must give marks on
    // both sides, not one overwriting the other. For 0x106 the low eight bits are 0x06, B and C,
    // the same picture as the digit 1.
    const Case cases[] = {
        {0x00, {blank, blank, blank, blank, blank, blank, blank}},
        {0x01, {bar, blank, blank, blank, blank, blank, blank}},   // A
        {0x02, {blank, right, right, blank, blank, blank, blank}}, // B
        {0x04, {blank, blank, blank, blank, right, right, blank}}, // C
        {0x08, {blank, blank, blank, blank, blank, blank, bar}},   // D
        {0x10, {blank, blank, blank, blank, left, left, blank}},   // E
        {0x20, {blank, left, left, blank, blank, blank, blank}},   // F
        {0x40, {blank, blank, blank, bar, blank, blank, blank}},   // G
        {0x22, {blank, both, both, blank, blank, blank, blank}},   // B and F
        {0x14, {blank, blank, blank, blank, both, both, blank}},   // C and E
        {0x80, {blank, blank, blank, blank, blank, blank, blank}}, // bit 7 is ignored
        {0xFF, {bar, both, both, bar, both, both, bar}},
        {0x106, {blank, right, right, blank, right, right, blank}},  // taken modulo 256
        {-1, {bar, both, both, bar, both, both, bar}},               // low eight bits all set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("segments " + std::to_string(c.segments));
        EXPECT_EQ(DigitArt(c.segments), Picture(c.shapes)) << Printable(DigitArt(c.segments));
    }
}

}  // namespace
}  // namespace hc11::test
