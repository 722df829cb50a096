// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a run's result: each kind of check passing and failing, masks, words, equate
// names with offsets, and places a submission does not give.

#include <gtest/gtest.h>

#include "batch/ExpectationCheck.h"

namespace hc11::batch {
namespace {

// A run's members as FileRun gives them, with RAM bytes set where the checks look.
Json resultWith(std::initializer_list<std::pair<int, int>> bytes) {
    // Two hex digits stand for each byte, so 1024 digits hold the 512 bytes $000 to $1ff, and a
    // byte not listed reads as $00.
    std::string ram(1024, '0');
    for (const auto& [address, value] : bytes) {
        static constexpr char kHex[] = "0123456789abcdef";
        // The byte at address n takes digits 2n and 2n+1, high half first: 0x2c at 0x40 puts '2'
        // at 128 and 'c' at 129. Nothing here checks ranges, so callers must keep addresses within
        // 0 to 0x1ff and values within 0 to 255.
        ram[static_cast<std::size_t>(2 * address)] = kHex[value >> 4];
        ram[static_cast<std::size_t>(2 * address + 1)] = kHex[value & 15];
    }
    Json result = Json::object();
    // These agree with each other and with the flags below: D is A over B, and CCR $05 has just
    // the bits of Z and C set, the two upper-case letters. PC is -1, so a check can ask for a
    // value that is no address.
    result["registers"] = {{"A", 0x2c}, {"B", 0}, {"D", 0x2c00}, {"CCR", 0x05}, {"X", 0xffff}, {"Y", 0}, {"SP", 0x1ef}, {"PC", -1}};
    result["flags"] = "sxhinZvC";
    result["ram"] = ram;
    // The NUL is joined on as a string of its own, since a string built from a plain literal would
    // stop at it. The text after it shows whether a check reads past it.
    result["output"] = std::string("OK\n\xC3\xA9") + std::string(1, '\0') + "end";  // é as the JSON gives byte $e9
    // The titles differ by kind on purpose: "Error!" belongs to an input box and "Simulation" to a
    // message box, so a no_box check passes on the first and fails on the second.
    result["messages"] = Json::array({{{"kind", "input"}, {"title", "Error!"}, {"text", "asked"}},
                                      {{"kind", "message"}, {"title", "Simulation"}, {"text", "Done"}}});
    result["run"] = {{"lines", 20}, {"ended", "stop"}};
    return result;
}

// Wraps one expect object into a whole file without cases, which parses to a single case. If the
// text is refused, the failure is noted and a case with no checks comes back, so callers should
// test for an empty list before using it.
TestCase caseOf(const std::string& expect) {
    std::string why;
    const std::optional<Assignment> a = ParseExpectations(R"({"expect": )" + expect + "}", why);
    EXPECT_TRUE(a) << why;
    return a ? a->cases[0] : TestCase{};
}

TEST(ExpectationCheck, EachKindPassesAndFails) {
    SubmissionSymbols symbols;
    // The values sit at the edges of the RAM: TOP is its last byte, WORD the last address where
    // two bytes fit, and NEG lies below it.
    symbols.equates = {{"SUM", 0x40}, {"TOP", 0x1ff}, {"WORD", 0x1fe}, {"NEG", -1}};
    // LOOP is a label and not an equate, so that naming it gives a reason of its own, unlike
    // TOTAL, which is in neither table.
    symbols.labels = {"LOOP"};
    // $40 and $41 read together as the word $2c01, $44 is what SUM+4 reaches, and the last two
    // bytes make $1234.
    const Json result = resultWith({{0x40, 0x2c}, {0x41, 0x01}, {0x44, 0x18}, {0x1fe, 0x12}, {0x1ff, 0x34}});
    const struct {
        const char* expect;
        bool passed;
        const char* expectedText;
        const char* actualText;
    } cases[] = {
        {R"({"registers": {"A": 44}})", true, "$2c", "$2c"},
        {R"({"registers": {"A": 45}})", false, "$2d", "$2c"},
        {R"({"registers": {"CCR": {"value": 4, "mask": 4}}})", true, "$04 in the bits of $04", "$05"},
        {R"({"registers": {"CCR": {"value": 4, "mask": 6}}})", true, "$04 in the bits of $06", "$05"},
        {R"({"registers": {"CCR": {"value": 4, "mask": 5}}})", false, "$04 in the bits of $05", "$05"},
        {R"({"registers": {"X": 65535}})", true, "$ffff", "$ffff"},
        {R"({"registers": {"PC": -1}})", true, "-1", "-1"},
        {R"({"registers": {"PC": 0}})", false, "0", "-1"},
        {R"({"flags": {"Z": 1, "C": 1}})", true, "1", "1"},
        {R"({"flags": {"N": 1}})", false, "1", "0"},
        {R"({"flags": {"S": 0}})", true, "0", "0"},
        {R"({"ram": {"$40": 44}})", true, "$2c at $040", "$2c"},
        {R"({"ram": {"SUM": 44}})", true, "$2c at $040", "$2c"},
        {R"({"ram": {"SUM+4": 24}})", true, "$18 at $044", "$18"},
        {R"({"ram": {"SUM+1": 2}})", false, "$02 at $041", "$01"},
        {R"({"ram": {"SUM": {"value": "$2c01", "width": 2}}})", true, "$2c01 at $040", "$2c01"},  // high byte first
        {R"({"ram": {"WORD": {"value": "$1234", "width": 2}}})", true, "$1234 at $1fe", "$1234"},  // the last word
        {R"({"ram": {"TOP": 52}})", true, "$34 at $1ff", "$34"},
        {R"({"ram": {"TOP": {"value": 0, "width": 2}}})", false, "$0000",
         "TOP is $1ff, and a word there is outside the RAM ($000 to $1ff)"},
        {R"({"ram": {"TOP+1": 0}})", false, "$00", "TOP with its offset is $200, outside the RAM ($000 to $1ff)"},
        {R"({"ram": {"NEG": 0}})", false, "$00", "NEG is -1, outside the RAM ($000 to $1ff)"},
        {R"({"ram": {"SUM-$41": 0}})", false, "$00", "SUM with its offset is -1, outside the RAM ($000 to $1ff)"},
        {R"({"ram": {"TOTAL": 0}})", false, "$00", "no table of the submission gives the name TOTAL"},
        {R"({"ram": {"LOOP": 0}})", false, "$00", "LOOP is an address label (it marks an instruction line), not an equate"},
        {R"({"ram": {"$40": {"value": "$20", "mask": "$f0"}}})", true, "$20 in the bits of $f0 at $040", "$2c"},
        {R"({"output": "OK\n\u00e9\u0000end"})", true, R"("OK\né\u0000end")", R"("OK\né\u0000end")"},
        {R"({"output": "OK"})", false, R"("OK")", R"("OK\né\u0000end")"},
        {R"({"output": {"regex": "^OK"}})", true, "a match of ^OK", R"("OK\né\u0000end")"},
        {R"({"output": {"regex": "end$"}})", true, "a match of end$", R"("OK\né\u0000end")"},  // past the NUL
        {R"({"output": {"regex": "^end"}})", false, "a match of ^end", R"("OK\né\u0000end")"},
        {R"({"ended": "stop"})", true, "stop", "stop"},
        {R"({"ended": "done"})", false, "done", "stop"},
        {R"({"max_lines": 20})", true, "at most 20 lines", "20 lines"},
        {R"({"max_lines": 19})", false, "at most 19 lines", "20 lines"},
        {R"({"no_box": "Error!"})", true, R"(no message box titled "Error!")", "none"},  // an input box is not one
        {R"({"no_box": "Simulation"})", false, R"(no message box titled "Simulation")", R"(a box saying "Done")"},
    };
    // A mask limits which bits are compared. With CCR at $05, mask 6 leaves 4 and matches the
    // wanted 4, while mask 5 leaves 5 and fails.
    for (const auto& c : cases) {
        const std::vector<CheckResult> checks = CheckRun(caseOf(c.expect), result, symbols);
        ASSERT_FALSE(checks.empty()) << c.expect;
        // The rows hold one check each, except the flags row with Z and C, where the last one is
        // C.
        const CheckResult& last = checks.back();
        EXPECT_EQ(last.passed, c.passed) << c.expect;
        // Just the start of the expected text is compared, so a row whose place cannot be found
        // may give "$00" and leave out what follows. The actual text must match in full.
        EXPECT_EQ(last.expectedText.substr(0, std::string(c.expectedText).size()), c.expectedText) << c.expect;
        EXPECT_EQ(last.actualText, c.actualText) << c.expect;
        // No row sets points, so each check is worth the default of one.
        EXPECT_EQ(last.points, c.passed ? 1 : 0) << c.expect;
        // A place the submission does not give is said on standard error too.
        const bool unresolved = std::string(c.actualText).find("RAM (") != std::string::npos ||
                                std::string(c.actualText).find("name TOTAL") != std::string::npos ||
                                std::string(c.actualText).find("label") != std::string::npos;
        // This holds in both directions: a check that simply fails, such as A wanted as 45, must
        // leave unresolved empty.
        EXPECT_EQ(!last.unresolved.empty(), unresolved) << c.expect;
    }
}

// The checks are worth 3, 2 and, by default, 1, which makes 6. A is 44 and earns 3, B is 0 instead
// of 1 and earns nothing, and the stop earns 1, so 4 are given.
TEST(ExpectationCheck, PointsAndTheExpectMember) {
    const TestCase testCase = caseOf(R"({"registers": {"A": {"value": 44, "points": 3}, "B": {"value": 1, "points": 2}}, "ended": "stop"})");
    const std::vector<CheckResult> checks = CheckRun(testCase, resultWith({}), {});
    const Json expect = ExpectJson(checks, false);
    EXPECT_EQ(expect["passed"], false);
    EXPECT_EQ(expect["points"], 4);
    EXPECT_EQ(expect["max_points"], 6);
    ASSERT_EQ(expect["checks"].size(), 3U);
    // Expected and actual are numbers here, not the "$01" style of text that the check results
    // carry for people.
    EXPECT_EQ(expect["checks"][1], Json({{"name", "registers.B"}, {"passed", false}, {"expected", 1}, {"actual", 0},
                                         {"points", 0}, {"max_points", 2}}));
    // The second argument of ExpectJson decides whether the checks carry a case member.
    EXPECT_FALSE(expect["checks"][0].contains("case"));
    EXPECT_EQ(ExpectJson(checks, true)["checks"][0]["case"], "");

    // For a file that gave no result to judge: each check keeps its expected value and its full
    // worth, so the maximum stays 6, while the reason takes the place of the actual value.
    const std::vector<CheckResult> failed = FailEveryCheck(testCase, "Could not read the file x");
    const Json none = ExpectJson(failed, true);
    EXPECT_EQ(none["points"], 0);
    EXPECT_EQ(none["max_points"], 6);
    EXPECT_EQ(none["checks"][0]["expected"], 44);
    EXPECT_EQ(none["checks"][0]["actual"], "Could not read the file x");
}

}  // namespace
}  // namespace hc11::batch
