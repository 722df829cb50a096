// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/JunitReport.h"

#include <algorithm>

#include "batch/MarkupText.h"

namespace hc11::batch {

namespace {

// Builds the XML in one string, going over the grades twice. The first pass adds up the tests,
// failures and errors, because the root element's opening tag carries the totals and comes before
// the suites; the second writes each suite with its own counts, its points as properties and its
// test cases. Whether a failed check is a failure or an error depends on the submission's status
// alone, and the counts and the elements ask the same function, so they agree.
struct Counts {
    std::size_t tests = 0, failures = 0, errors = 0;
};

// A check fails; it is an error when the submission's run could not be made at all.
bool ranAtAll(const SubmissionGrade& grade) { return grade.status == kExitDone || grade.status == kExitFailed; }

Counts countsOf(const SubmissionGrade& grade) {
    Counts counts;
    counts.tests = grade.checks.size();
    // All failed checks of one submission go to a single counter: with 5 checks and 2 failed, a
    // status of kExitFailed gives failures 2 and errors 0, while one that is neither kExitDone nor
    // kExitFailed gives failures 0 and errors 2.
    const auto failed = static_cast<std::size_t>(
        std::count_if(grade.checks.begin(), grade.checks.end(), [](const CheckResult& c) { return !c.passed; }));
    (ranAtAll(grade) ? counts.failures : counts.errors) = failed;
    return counts;
}

// Only the value is escaped, so the name must already be valid XML. The leading blank lets calls
// follow an element's name or each other directly.
std::string attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + MarkupText(value) + "\"";
}

std::string counted(const Counts& counts) {
    return attribute("tests", std::to_string(counts.tests)) + attribute("failures", std::to_string(counts.failures)) +
           attribute("errors", std::to_string(counts.errors));
}

void testCase(std::string& xml, const SubmissionGrade& grade, const CheckResult& check, bool withCases) {
    const std::string name = withCases ? check.caseName + ": " + check.name : check.name;
    xml += "    <testcase" + attribute("classname", grade.file) + attribute("name", name);
    if (check.passed) {
        xml += "/>\n";
        return;
    }
    // Kept unescaped here, because the attribute and the element's text each escape it once;
    // escaping it earlier would turn "&lt;" into "&amp;lt;".
    const std::string message = "expected " + check.expectedText + ", actual " + check.actualText;
    const char* kind = ranAtAll(grade) ? "failure" : "error";
    xml += ">\n      <" + std::string(kind) + attribute("message", message) + attribute("type", check.name) + ">";
    xml += MarkupText(message) + "</" + kind + ">\n    </testcase>\n";
}

}  // namespace

std::string JunitReport(const Assignment& assignment, const std::vector<SubmissionGrade>& grades) {
    Counts total;
    for (const SubmissionGrade& grade : grades) {
        const Counts counts = countsOf(grade);
        total.tests += counts.tests;
        total.failures += counts.failures;
        total.errors += counts.errors;
    }
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<testsuites" + attribute("name", assignment.title.empty() ? "hc11run" : assignment.title) + counted(total) + ">\n";
    for (const SubmissionGrade& grade : grades) {
        int points = 0, maxPoints = 0;
        for (const CheckResult& check : grade.checks) points += check.points, maxPoints += check.maxPoints;
        xml += "  <testsuite" + attribute("name", grade.file) + counted(countsOf(grade)) + ">\n";
        xml += "    <properties>\n      <property name=\"points\"" + attribute("value", std::to_string(points)) +
               "/>\n      <property name=\"max_points\"" + attribute("value", std::to_string(maxPoints)) +
               "/>\n    </properties>\n";
        for (const CheckResult& check : grade.checks) testCase(xml, grade, check, assignment.hasCases);
        xml += "  </testsuite>\n";
    }
    xml += "</testsuites>\n";
    return xml;
}

}  // namespace hc11::batch
