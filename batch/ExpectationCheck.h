// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks a run's result against a case's expectations: each check passed or failed, with
// what was expected and what the run gave.

#include <string>
#include <vector>

#include "batch/Expectations.h"
#include "batch/RamPlace.h"
#include "batch/StateJson.h"

namespace hc11::batch {

struct CheckResult {
    std::string caseName;
    std::string name;
    bool passed = false;
    Json expected;  // as JSON gives it: a number, a text, {"value", "mask"}
    Json actual;    // the run's value, or why there is none
    std::string expectedText;  // as the reports show it: "$05", "\"OK\""
    std::string actualText;
    int points = 0;     // earned
    int maxPoints = 0;  // the check's points
    // "cases[0].expect.ram.SUM: no table of the submission gives the name SUM": a place the
    // submission does not give, for standard error; empty when the check could be judged.
    std::string unresolved;
};

// `result`: the members a file's run gives (registers, flags, ram, output, run, messages).
std::vector<CheckResult> CheckRun(const TestCase& testCase, const Json& result, const SubmissionSymbols& symbols);

// A case whose run gave no result: every check fails with the reason.
std::vector<CheckResult> FailEveryCheck(const TestCase& testCase, const std::string& why);

// The `expect` member of a file's object: passed, points, max_points and every check.
Json ExpectJson(const std::vector<CheckResult>& checks, bool withCases);

}  // namespace hc11::batch
