// SPDX-License-Identifier: GPL-3.0-or-later
// The report files: text made safe for markup, and the JUnit layout with its counts.

#include <gtest/gtest.h>

#include "batch/JunitReport.h"
#include "batch/MarkupText.h"

namespace hc11::batch {
namespace {

// Checks that text is escaped for markup and that a set of grades becomes one XML report with
// correct totals. The escaping table pairs raw bytes with the text they must give, each row trying
// one rule or the edge of one. The report test builds its grades with two small helpers, passes
// them to JunitReport in a single call and looks for fragments of the result. Its names and
// messages hold markup characters too, so it also shows the escaping at work inside attributes.
TEST(MarkupText, EscapesMarkupControlsAndBytesThatAreNotUtf8) {
    const struct {
        std::string text;
        std::string made;
    } cases[] = {
        {"plain $2c", "plain $2c"},
        {"<a href=\"x\">&'", "&lt;a href=&quot;x&quot;&gt;&amp;&#39;"},
        {"]]>", "]]&gt;"},
        {"a\nb\tc", "a&#10;b&#9;c"},
        {std::string("\0\x01\x1f\x7f", 4), "\xE2\x90\x80\xE2\x90\x81\xE2\x90\x9F\xE2\x90\xA1"},  // control pictures
        {"\r", "\xE2\x90\x8D"},
        {"\xC3\xA9", "\xC3\xA9"},                          // é, two bytes
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},                  // €, three
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},          // U+10FFFF, the last there is
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past it
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // an overlong NUL
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"a\xE9z", "a\xEF\xBF\xBDz"},                      // a Latin-1 byte in a file name
        {"\xC3", "\xEF\xBF\xBD"},                          // cut short at the end
    };
    for (const auto& c : cases) EXPECT_EQ(MarkupText(c.text), c.made) << c.text;
}

// Status and checks are set independently and nothing derives one from the other, so a caller must
// pass a status that fits its checks.
SubmissionGrade graded(std::string file, int status, std::vector<CheckResult> checks) {
    SubmissionGrade grade;
    grade.file = std::move(file);
    grade.status = status;
    grade.checks = std::move(checks);
    return grade;
}

// Expected text is fixed at "$2c", and a pass earns 1 point of 1, so a submission's points equal
// its number of passed checks.
CheckResult check(std::string caseName, std::string name, bool passed, std::string actual) {
    CheckResult r;
    r.caseName = std::move(caseName);
    r.name = std::move(name);
    r.passed = passed;
    r.expectedText = "$2c";
    r.actualText = std::move(actual);
    r.points = passed ? 1 : 0;
    r.maxPoints = 1;
    return r;
}

// Three submissions cover the three outcomes: passed, failed a check, and could not be read. The
// totals follow from them: 1 + 2 + 1 = 4 tests, one failure, one error.
TEST(JunitReport, OneSuitePerSubmissionOneCasePerCheckFailuresAndErrors) {
    Assignment assignment;
    assignment.title = "Sum & carry";
    assignment.hasCases = true;
    const SubmissionGrade good = graded("a<b>.asm", kExitDone, {check("small", "registers.A", true, "$2c")});
    const SubmissionGrade wrong = graded("wrong.asm", kExitFailed, {check("small", "registers.A", true, "$2c"),
                                                                    check("carry", "registers.A", false, "$0c")});
    // The check here is not passed either, just as in wrong.asm. What differs is the kExitUsage
    // status, and the report must then count an error and no failure.
    const SubmissionGrade unread =
        graded("gone.asm", kExitUsage, {check("small", "registers.A", false, "Could not read the file \"gone.asm\"")});

    const std::string xml = JunitReport(assignment, {good, wrong, unread});
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"Sum &amp; carry\" "
                                "tests=\"4\" failures=\"1\" errors=\"1\">\n"))
        << xml;
    EXPECT_NE(xml.find("<testsuite name=\"a&lt;b&gt;.asm\" tests=\"1\" failures=\"0\" errors=\"0\">"), std::string::npos);
    EXPECT_NE(xml.find("<testcase classname=\"a&lt;b&gt;.asm\" name=\"small: registers.A\"/>"), std::string::npos);
    EXPECT_NE(xml.find("<testsuite name=\"wrong.asm\" tests=\"2\" failures=\"1\" errors=\"0\">"), std::string::npos);
    // One of the two checks in wrong.asm passed, hence 1 point of 2. The line break and
    // indentation are part of the match, so a change of layout fails here.
    EXPECT_NE(xml.find("<property name=\"points\" value=\"1\"/>\n      <property name=\"max_points\" value=\"2\"/>"),
              std::string::npos);
    // The same sentence stands twice, as the message attribute and as the element's body, while
    // the type holds the check's name without its case.
    EXPECT_NE(xml.find("<testcase classname=\"wrong.asm\" name=\"carry: registers.A\">\n      <failure message=\"expected "
                       "$2c, actual $0c\" type=\"registers.A\">expected $2c, actual $0c</failure>\n    </testcase>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<testsuite name=\"gone.asm\" tests=\"1\" failures=\"0\" errors=\"1\">"), std::string::npos);
    EXPECT_NE(xml.find("<error message=\"expected $2c, actual Could not read the file &quot;gone.asm&quot;\""),
              std::string::npos)
        << xml;
    EXPECT_TRUE(xml.ends_with("  </testsuite>\n</testsuites>\n"));
}

}  // namespace
}  // namespace hc11::batch
