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

}  // namespace
}  // namespace hc11
