// SPDX-License-Identifier: GPL-3.0-or-later
// The expectations file of hc11run --expect: any text is either refused with a place and a
// reason, or read into cases that each check something; every check of every case is then
// judged against a fixed run's result without a crash, each with its points within the
// check's own, and both report files are made of it with their markup closed.

#include <cstdint>
#include <string>
#include <vector>

#include "batch/ExpectationCheck.h"
#include "batch/Expectations.h"
#include "batch/HtmlReport.h"
#include "batch/JunitReport.h"
#include "tests/fuzz/support/FuzzCheck.h"

namespace hc11::fuzz {
namespace {

using batch::Json;

// A run's members as hc11run gives them: a word at the top of the RAM, output with a NUL.
Json runResult() {
    std::string ram(1024, '0');
    ram.replace(2 * 0x40, 4, "2c01");
    ram.replace(2 * 0x1fe, 4, "1234");
    Json result = Json::object();
    result["registers"] = {{"A", 0x2c}, {"B", 1}, {"D", 0x2c01}, {"CCR", 0x05}, {"X", 0xffff}, {"Y", 0}, {"SP", 0x1ef}, {"PC", -1}};
    result["flags"] = "sxhinZvC";
    result["ram"] = ram;
    result["output"] = std::string("OK\n") + std::string(1, '\0') + "\xC3\xA9";
    result["messages"] = Json::array({{{"kind", "message"}, {"title", "Simulation"}, {"text", "Done"}}});
    result["run"] = {{"lines", 20}, {"ended", "stop"}};
    result["load_report"] = Json::array({{{"line", 1}, {"text", "x"}, {"what", "<&>"}, {"instruction_line", -1}}});
    return result;
}

batch::SubmissionSymbols symbols() {
    batch::SubmissionSymbols s;
    s.equates = {{"SUM", 0x40}, {"TOP", 0x1ff}, {"NEG", -1}, {"BIG", 0x7fffffff}};
    s.labels = {"LOOP"};
    return s;
}

}  // namespace
}  // namespace hc11::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hc11;
    using namespace hc11::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const std::optional<batch::Assignment> assignment = batch::ParseExpectations(text, why);
    if (!assignment) {
        HC11_FUZZ_REQUIRE(why.find(": ") != std::string::npos && why.find(": ") > 0, "refused without a place: " + why);
        return 0;
    }
    HC11_FUZZ_REQUIRE(!assignment->cases.empty(), "no case: " + Quoted(text));
    static const Json result = runResult();
    static const batch::SubmissionSymbols names = symbols();
    batch::SubmissionGrade grade;
    grade.file = "fuzz.asm";
    for (const batch::TestCase& testCase : assignment->cases) {
        HC11_FUZZ_REQUIRE(!testCase.checks.empty(), "a case that checks nothing: " + Quoted(text));
        const std::vector<batch::CheckResult> checks = batch::CheckRun(testCase, result, names);
        HC11_FUZZ_REQUIRE(checks.size() == testCase.checks.size(), "a check left out: " + Quoted(text));
        for (const batch::CheckResult& check : checks) {
            HC11_FUZZ_REQUIRE(check.points >= 0 && check.points <= check.maxPoints, check.name);
            HC11_FUZZ_REQUIRE(check.passed || check.points == 0, check.name);
        }
        grade.checks.insert(grade.checks.end(), checks.begin(), checks.end());
        grade.ends.push_back("stop");
    }
    grade.loadReport = result["load_report"];
    const std::string html = batch::HtmlReport(*assignment, {grade});
    HC11_FUZZ_REQUIRE(html.ends_with("</html>\n"), "the page is not closed");
    const std::string xml = batch::JunitReport(*assignment, {grade});
    HC11_FUZZ_REQUIRE(xml.ends_with("</testsuites>\n"), "the JUnit file is not closed");
    return 0;
}
