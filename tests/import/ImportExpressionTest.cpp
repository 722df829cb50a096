// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportExpression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace hc11 {
namespace {

NameValue NoNames(std::string_view) { return {}; }

// Values far beyond 16 bits are read, then refused as too large: a product is refused
// before it is formed, as one of two large factors would leave 64 bits (a fuzzed source
// multiplied 4 by -2147483648 by 2147483648).
TEST(ImportExpression, ProductsAtTheLimitAreReadAndBeyondItRefused) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 40;
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"1048576*1048576", kLimit},
        {"-1048576*1048576", -kLimit},
        {"1048576*1048577", std::nullopt},
        {"1099511627776*1", kLimit},
        {"1099511627776*2", std::nullopt},
        {"1099511627776*1099511627776", std::nullopt},
        {"4*-2147483648*2147483648", std::nullopt},
        {"-2147483648*-2147483648", std::nullopt},
        {"0*1099511627776", 0},
        {"1099511627776*0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ExpressionValue result = EvaluateExpression(c.text, NoNames, std::nullopt);
        EXPECT_EQ(result.value, c.value);
        if (!c.value) {
            EXPECT_EQ(result.error, "the value is too large");
        }
    }
}

// The operators bind as in C: * and / first, then + and -, the shifts, &, ^ and last |;
// left to right within a level. Each row tells the orders apart.
TEST(ImportExpression, OperatorsBindAsInC) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    const Case cases[] = {
        {"1|2*3", 7},          // left to right would give 9
        {"1+$FF&$0F", 0},      // $100 & $0F
        {"$F0&$0F+1", 0x10},   // left to right would give 1
        {"4|1&2", 4},          // left to right would give 0
        {"6&3|8", 10},
        {"1|6^3", 5},          // ^ before |
        {"6^3&1", 7},          // & before ^
        {"1<<3|$80>>7^3", 10},
        {"2+1<<2", 12},        // + before <<
        {"10-4-3", 3},         // left to right
        {"100/10/5", 2},
        {"2*3+4*5", 26},
        {"(1|2)*3", 9},
        {"-1&$FF", 0xFF},
        {"~0&$FFFF", 0xFFFF},
        {"'A|$20", 'a'},
        {"&10+&H10", 26},      // "&" before digits is decimal, "&H" hexadecimal
        {"$10&&10", 0},        // an AND, then a decimal 10: $10 & 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ExpressionValue result = EvaluateExpression(c.text, NoNames, std::nullopt);
        EXPECT_EQ(result.value, std::optional<std::int64_t>(c.value)) << result.error;
    }
}

// Numbers as the common assemblers write them; a suffix decides the base.
TEST(ImportExpression, NumberFormsOfTheCommonAssemblers) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"$FFFF", 0xFFFF}, {"%1010", 10}, {"@17", 15},  {"&255", 255}, {"0x1f", 31},  {"0FFH", 255},
        {"17Q", 15},       {"17o", 15},   {"101B", 5},  {"0b", 0},     {"99D", 99},   {"'A'", 65},
        {"\"B\"", 66},     {"'A", 65},    {"12B", std::nullopt},       {"8Q", std::nullopt},
        {"&", std::nullopt}, {"1<<41", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EvaluateExpression(c.text, NoNames, std::nullopt).value, c.value);
    }
}

}  // namespace
}  // namespace hc11
