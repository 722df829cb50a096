// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ExpectationCheck.h"

#include <cctype>

#include "batch/OutputPattern.h"
#include "machine/Codes.h"
#include "numtext/NumberText.h"

namespace hc11::batch {

namespace {

// Position matters here as well as membership: judge looks a letter up in this string and reads
// the same index of the run's flags text, so the order must stay that of FlagsString.
constexpr std::string_view kFlagLetters = "SXHINZVC";  // the order FlagsString gives them

// Negative numbers are shown in decimal, since the cast to 32 unsigned bits would turn -1 into a
// large hexadecimal number.
std::string hexText(std::int64_t value, int digits) {
    if (value < 0) return std::to_string(value);
    std::string text = "$";
    AppendHex(text, static_cast<std::uint32_t>(value), digits);
    return text;
}

// Hexadecimal digits for a register's width: two for the 8-bit ones, four for the rest. PC is kept
// out by the callers, which use 0 digits to mean decimal.
int registerDigits(const std::string& name) { return name == "A" || name == "B" || name == "CCR" ? 2 : 4; }

// What judging one check yields: actual goes into the JSON, actualText into the reports. CheckRun
// also reads the type of actual, so a RAM check may hold a string there only when its place was
// not found.
struct Judged {
    bool passed;
    Json actual;
    std::string actualText;
};

// A value compared under its mask (all bits when none).
bool sameBits(std::int64_t actual, const Check& check) {
    // With no mask, -1 has all bits set and the whole values are compared. With mask $0F, actual
    // $35 and expected $05 agree, because both leave 5.
    const std::int64_t mask = check.mask.value_or(-1);
    return (actual & mask) == (check.value & mask);
}

// Without a mask the JSON holds the bare number; with one it holds both parts, so a reader can see
// that only some bits were asked for.
Json expectedValue(const Check& check) {
    if (!check.mask) return check.value;
    return Json{{"value", check.value}, {"mask", *check.mask}};
}

// Zero digits selects decimal, as used for PC; its mask is still written as four hexadecimal
// digits, since a mask is about bits. A masked byte reads "$10 in the bits of $10".
std::string expectedNumberText(const Check& check, int digits) {
    std::string text = digits == 0 ? std::to_string(check.value) : hexText(check.value, digits);
    if (check.mask) text += " in the bits of " + hexText(*check.mask, digits == 0 ? 4 : digits);
    return text;
}

// Returned for a place the submission does not give: nothing to compare, so it fails.
Judged missing(const std::string& why) { return Judged{false, why, why}; }

// Reads width bytes from a dump of two hexadecimal characters per byte, high byte first. Address
// 16 with width 2 starts at character 32; "01" then "2C" gives 1 * 256 + 44 = 300. The caller must
// have checked that the address and width lie inside the dump.
std::int64_t ramValue(const std::string& ramHex, int address, int width) {
    std::int64_t value = 0;
    for (int i = 0; i < width; ++i) {
        value = value * 256 + std::stoi(ramHex.substr(static_cast<std::size_t>(2 * (address + i)), 2), nullptr, 16);
    }
    return value;
}

// Quoting makes line ends and other control characters visible in a report. The replace handler
// matters because a program may output bytes that are not UTF-8, on which dump would otherwise
// throw.
std::string quotedText(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

struct Expected {
    Json value;
    std::string text;
};

// What a check asks for, as the JSON and the reports show it.
Expected expectationOf(const Check& check) {
    switch (check.kind) {
        case Check::Kind::Register:
            // PC passes 0 digits and so appears in decimal; judge makes the same choice, which
            // keeps expected and actual comparable by eye.
            return {expectedValue(check), expectedNumberText(check, check.reg == "PC" ? 0 : registerDigits(check.reg))};
        case Check::Kind::Flag: return {check.value, std::to_string(check.value)};
        case Check::Kind::Ram: return {expectedValue(check), expectedNumberText(check, 2 * check.width)};
        case Check::Kind::Output: return {check.text, quotedText(check.text)};
        case Check::Kind::OutputMatch: return {Json{{"regex", check.text}}, "a match of " + check.text};
        case Check::Kind::Ended: return {check.text, check.text};
        case Check::Kind::MaxLines: return {check.lines, "at most " + std::to_string(check.lines) + " lines"};
        case Check::Kind::NoBox: return {Json{{"no_box", check.text}}, "no message box titled " + quotedText(check.text)};
    }
    return {nullptr, ""};
}

// Holds references only, so the result and the symbols must outlive it; CheckRun uses it within
// one call.
struct CheckedAgainst {
    const Json& result;
    const SubmissionSymbols& symbols;

    // expectedText is both read and written: a RAM check appends the address its place resolved
    // to, which is known only once the submission's symbols are at hand.
    Judged judge(const Check& check, std::string& expectedText) const {
        switch (check.kind) {
            case Check::Kind::Register: {
                const int digits = check.reg == "PC" ? 0 : registerDigits(check.reg);
                // Indexing a const Json does not create a missing member, so the result must
                // already hold the register under its upper-case name, the form readRegisters
                // stores.
                const std::int64_t actual = result["registers"][check.reg].get<std::int64_t>();
                return {sameBits(actual, check), actual, digits == 0 ? std::to_string(actual) : hexText(actual, digits)};
            }
            case Check::Kind::Flag: {
                const std::string flags = result["flags"];
                // A flag is set when its letter is in upper case. For "sxhiNzvc" and a check of N,
                // index 4 holds 'N', which gives 1; a check of Z finds 'z' and gives 0.
                const char letter = flags[kFlagLetters.find(check.reg[0])];
                const int actual = std::isupper(static_cast<unsigned char>(letter)) ? 1 : 0;
                return {actual == check.value, actual, std::to_string(actual)};
            }
            case Check::Kind::Ram: {
                const auto address = ResolveRamPlace(check.ram, check.width, symbols);
                // The resolver returns either an address or the reason there is none; a reason
                // fails the check and is shown in place of a value.
                if (const auto* why = std::get_if<std::string>(&address)) return missing(*why);
                const int at = std::get<int>(address);
                expectedText += " at " + AddressText(at);
                const std::int64_t actual = ramValue(result["ram"], at, check.width);
                return {sameBits(actual, check), actual, hexText(actual, 2 * check.width)};
            }
            case Check::Kind::Output:
            case Check::Kind::OutputMatch: {
                const std::string output = result["output"];
                std::string why;
                // Plain text must equal the whole output, line ends included, while a pattern
                // needs only to be found. The compiled pattern is dereferenced unchecked because
                // readOutput has refused those that do not compile.
                const bool passed = check.kind == Check::Kind::Output
                                        ? output == check.text
                                        : OutputPattern::compile(check.text, why)->foundIn(output);
                return {passed, output, quotedText(output)};
            }
            case Check::Kind::Ended: {
                const std::string ended = result["run"]["ended"];
                return {ended == check.text, ended, ended};
            }
            case Check::Kind::MaxLines: {
                const long long lines = result["run"]["lines"];
                return {lines <= check.lines, lines, std::to_string(lines) + " lines"};
            }
            case Check::Kind::NoBox: {
                for (const Json& box : result["messages"]) {
                    // Input boxes are recorded in the same list and are passed over. The first
                    // message box with exactly this title fails the check, and its text becomes
                    // the actual value.
                    if (box["kind"] == "message" && box["title"] == check.text) {
                        const std::string text = box["text"];
                        return {false, text, "a box saying " + quotedText(text)};
                    }
                }
                return {true, nullptr, "none"};
            }
        }
        return missing("an unknown check");
    }
};

// Fills in what is known without a run. passed and points keep their defaults of false and 0, so
// FailEveryCheck has only the reason to add.
CheckResult resultOf(const TestCase& testCase, const Check& check) {
    CheckResult r;
    r.caseName = testCase.name;
    r.name = check.name;
    r.maxPoints = check.points;
    Expected expected = expectationOf(check);
    r.expected = std::move(expected.value);
    r.expectedText = std::move(expected.text);
    return r;
}

}  // namespace

std::vector<CheckResult> CheckRun(const TestCase& testCase, const Json& result, const SubmissionSymbols& symbols) {
    const CheckedAgainst against{result, symbols};
    std::vector<CheckResult> results;
    for (const Check& check : testCase.checks) {
        CheckResult r = resultOf(testCase, check);
        // judge may extend r.expectedText, so the result has to be filled by resultOf before this
        // call.
        const Judged judged = against.judge(check, r.expectedText);
        r.passed = judged.passed;
        r.actual = judged.actual;
        r.actualText = judged.actualText;
        // Points are all or nothing; a check earns no part of them.
        r.points = r.passed ? check.points : 0;
        // A resolved RAM check gives a number, so a string here can only be the reason from
        // missing.
        if (check.kind == Check::Kind::Ram && judged.actual.is_string()) r.unresolved = check.place + ": " + judged.actualText;
        results.push_back(std::move(r));
    }
    return results;
}

std::vector<CheckResult> FailEveryCheck(const TestCase& testCase, const std::string& why) {
    std::vector<CheckResult> results;
    for (const Check& check : testCase.checks) {
        CheckResult r = resultOf(testCase, check);
        r.actual = why;
        r.actualText = why;
        results.push_back(std::move(r));
    }
    return results;
}

// The whole passes only if each check does, even one worth 0 points. Results of 2 out of 2 and 0
// out of 3 give points 2, max_points 5 and passed false; an empty list gives passed true.
Json ExpectJson(const std::vector<CheckResult>& checks, bool withCases) {
    Json list = Json::array();
    int points = 0, maxPoints = 0;
    bool passed = true;
    for (const CheckResult& r : checks) {
        Json check = Json::object();
        if (withCases) check["case"] = r.caseName;
        check["name"] = r.name;
        check["passed"] = r.passed;
        check["expected"] = r.expected;
        check["actual"] = r.actual;
        check["points"] = r.points;
        check["max_points"] = r.maxPoints;
        list.push_back(std::move(check));
        points += r.points;
        maxPoints += r.maxPoints;
        passed = passed && r.passed;
    }
    Json expect = Json::object();
    expect["passed"] = passed;
    expect["points"] = points;
    expect["max_points"] = maxPoints;
    expect["checks"] = std::move(list);
    return expect;
}

}  // namespace hc11::batch
