// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/HtmlReport.h"

#include <algorithm>

#include "batch/MarkupText.h"

namespace hc11::batch {

namespace {

// A long load report would swamp its row: the first rows stand for it.
constexpr std::size_t kLoadRowsShown = 20;

// The arrows hang on the aria-sort attribute that the script sets on the sorted heading, and the
// pass, fail, mark and why classes are the ones written by row and firstFailure. A class renamed
// here must be renamed there too.
constexpr std::string_view kStyle = R"(
body { font-family: sans-serif; margin: 1.5em; color: #222; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.5em; vertical-align: top; text-align: left; }
th { background: #eee; cursor: pointer; user-select: none; }
th[aria-sort=ascending]::after { content: " \25B2"; }
th[aria-sort=descending]::after { content: " \25BC"; }
td.pass { background: #c8ecc8; }
td.fail { background: #f4c4c4; }
td.mark { text-align: center; }
ul { margin: 0; padding-left: 1.2em; }
.why { font-family: monospace; white-space: pre-wrap; display: inline-block; min-width: 22em; }
)";

// Sorting by a column: numbers by value, other cells by their text; a second click reverses.
constexpr std::string_view kScript = R"(
(function () {
  var table = document.getElementById("grades");
  var heads = table.tHead.rows[0].cells;
  function key(row, column) {
    var cell = row.cells[column];
    return cell.hasAttribute("data-sort") ? cell.getAttribute("data-sort") : cell.textContent;
  }
  function sortBy(column, descending) {
    var body = table.tBodies[0];
    var rows = Array.prototype.slice.call(body.rows);
    var numeric = heads[column].hasAttribute("data-numeric");
    rows.sort(function (a, b) {
      var x = key(a, column), y = key(b, column);
      var order = numeric ? Number(x) - Number(y) : x.localeCompare(y);
      return descending ? -order : order;
    });
    rows.forEach(function (row) { body.appendChild(row); });
    for (var i = 0; i < heads.length; ++i) heads[i].removeAttribute("aria-sort");
    heads[column].setAttribute("aria-sort", descending ? "descending" : "ascending");
  }
  for (var i = 0; i < heads.length; ++i) {
    (function (column) {
      heads[column].addEventListener("click", function () {
        sortBy(column, heads[column].getAttribute("aria-sort") === "ascending");
      });
    })(i);
  }
  var asked = /^#sort=([a-z0-9_-]+?)(-desc)?$/.exec(window.location.hash);
  if (asked) {
    for (var c = 0; c < heads.length; ++c) {
      if (heads[c].getAttribute("data-key") === asked[1]) sortBy(c, Boolean(asked[2]));
    }
  }
})();
)";

std::string checkHeading(const CheckResult& check, bool withCases) {
    return withCases ? check.caseName + ": " + check.name : check.name;
}

// The page grows as one string. Text from a submission or an assignment must go through MarkupText
// exactly once: text() does it, while add() takes finished markup as it is.
struct Page {
    std::string html;

    void add(std::string_view text) { html += text; }
    void text(std::string_view text) { html += MarkupText(text); }
    // The content is inserted as markup, so the caller escapes it; the sort key is escaped here.
    // An empty class or key leaves its attribute out, and the script then sorts the cell by its
    // visible text.
    void cell(std::string_view cls, std::string_view sortKey, const std::string& content) {
        add("<td");
        if (!cls.empty()) add(" class=\"" + std::string(cls) + "\"");
        if (!sortKey.empty()) add(" data-sort=\"" + MarkupText(sortKey) + "\"");
        add(">" + content + "</td>");
    }
};

std::string statusWord(int status) {
    switch (status) {
        case kExitDone: return "passed";
        case kExitFailed: return "failed";
        case kExitNeedsPerson: return "needs a person";
        default: return "not read";
    }
}

// Takes the first failure in the order the checks were appended, so an earlier case wins over a
// later one. With no failed check the cell stays empty. The pieces are escaped one by one because
// the span around them is real markup.
std::string firstFailure(const SubmissionGrade& grade, bool withCases) {
    const auto failed = std::find_if(grade.checks.begin(), grade.checks.end(), [](const CheckResult& c) { return !c.passed; });
    if (failed == grade.checks.end()) return "";
    return "<span class=\"why\">" + MarkupText(checkHeading(*failed, withCases)) + ": expected " +
           MarkupText(failed->expectedText) + ", actual " + MarkupText(failed->actualText) + "</span>";
}

// Entry i of the ends belongs to case i of the assignment, since grading adds one end per case in
// case order. Both lists must keep the same order and length for the names to be right.
std::string runEnds(const SubmissionGrade& grade, const Assignment& assignment) {
    std::string list = "<ul>";
    for (std::size_t i = 0; i < grade.ends.size(); ++i) {
        list += "<li>";
        if (assignment.hasCases) list += MarkupText(assignment.cases[i].name) + ": ";
        list += MarkupText(grade.ends[i]) + "</li>";
    }
    return list + "</ul>";
}

// Tells apart a report that is absent (not an array), one that is present with no findings, and
// one with rows to list.
std::string loadRows(const Json& report) {
    if (!report.is_array()) return "(a program file)";
    if (report.empty()) return "none";
    std::string list = "<ul>";
    for (std::size_t i = 0; i < report.size() && i < kLoadRowsShown; ++i) {
        const Json& row = report[i];
        list += "<li>line " + std::to_string(row["line"].get<int>()) + ": " + MarkupText(row["what"].get<std::string>()) +
                "</li>";
    }
    // The remainder is counted, not dropped silently: 23 rows give 20 lines and then "and 3 more";
    // exactly 20 rows add no such line.
    if (report.size() > kLoadRowsShown) list += "<li>and " + std::to_string(report.size() - kLoadRowsShown) + " more</li>";
    return list + "</ul>";
}

int pointsOf(const SubmissionGrade& grade) {
    int points = 0;
    for (const CheckResult& check : grade.checks) points += check.points;
    return points;
}

// Sums over the assignment and not over a grade, so the total is the same in each row. Two cases
// with checks worth 1 and 2, and 3, give 6.
int maxPointsOf(const Assignment& assignment) {
    int points = 0;
    for (const TestCase& c : assignment.cases) {
        for (const Check& check : c.checks) points += check.points;
    }
    return points;
}

// The headings must stand in the same order as the cells in row, because the script sorts by
// column index. The data-key is what a "#sort=" in the page's address is compared with, such as
// "#sort=points-desc".
void heading(Page& page, const Assignment& assignment) {
    // The key goes in unescaped, so it must stay plain; the script's pattern accepts just
    // lowercase letters, digits, "_" and "-". The title may hold any text and is escaped.
    const auto th = [&](std::string_view key, std::string_view title, bool numeric) {
        page.add("<th data-key=\"" + std::string(key) + "\"" + (numeric ? " data-numeric" : "") + ">");
        page.text(title);
        page.add("</th>");
    };
    page.add("<thead><tr>");
    th("file", "Submission", false);
    th("status", "Result", false);
    th("points", "Points", true);
    th("first_failure", "First failing check", false);
    th("run", "Run", false);
    th("load_report", "Load report", false);
    // The number runs on across cases: two cases with two checks each give check0 to check3. Names
    // could repeat between cases, but these keys do not.
    int column = 0;
    for (const TestCase& c : assignment.cases) {
        for (const Check& check : c.checks) {
            th("check" + std::to_string(column++), assignment.hasCases ? c.name + ": " + check.name : check.name, false);
        }
    }
    page.add("</tr></thead>\n");
}

void row(Page& page, const SubmissionGrade& grade, const Assignment& assignment) {
    const int points = pointsOf(grade);
    page.add("<tr>");
    page.cell("", "", MarkupText(grade.file));
    // Any status but kExitDone is coloured as a failure, including a run that needs a person; the
    // word in the cell tells them apart.
    page.cell(grade.status == kExitDone ? "pass" : "fail", "", MarkupText(statusWord(grade.status)));
    // The sort key is the bare number because the column is numeric: "7 / 10" would turn into NaN
    // in the script, where "7" compares by value.
    page.cell("", std::to_string(points), std::to_string(points) + " / " + std::to_string(maxPointsOf(assignment)));
    page.cell("", "", firstFailure(grade, assignment.hasCases));
    page.cell("", "", runEnds(grade, assignment));
    page.cell("", "", loadRows(grade.loadReport));
    // One cell per result, with no lookup by name, so the results must come in the order of the
    // headings: case by case, and within a case check by check.
    for (const CheckResult& check : grade.checks) {
        const std::string title = "expected " + check.expectedText + ", actual " + check.actualText;
        // The expected and actual values sit in the title attribute, so they show on hovering and
        // the column stays narrow. The marks are character references and must not be escaped.
        page.add("<td class=\"mark " + std::string(check.passed ? "pass" : "fail") + "\" title=\"" + MarkupText(title) + "\">" +
                 (check.passed ? "&#10003;" : "&#10007;") + "</td>");
    }
    page.add("</tr>\n");
}

}  // namespace

std::string HtmlReport(const Assignment& assignment, const std::vector<SubmissionGrade>& grades) {
    const std::string title = assignment.title.empty() ? "Grades" : "Grades: " + assignment.title;
    // Counts by status and not by checks, so a submission whose run did not complete is never
    // counted as passed.
    const auto allPassed = std::count_if(grades.begin(), grades.end(), [](const SubmissionGrade& g) { return g.status == kExitDone; });
    Page page;
    page.add("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    page.text(title);
    page.add("</title>\n<style>");
    // Style and script go in raw, since browsers do not decode character references inside these
    // elements and escaping would break the code.
    page.add(kStyle);
    page.add("</style>\n</head>\n<body>\n<h1>");
    page.text(title);
    page.add("</h1>\n<p id=\"summary\">" + std::to_string(allPassed) + " of " + std::to_string(grades.size()) +
             " submissions passed every check.</p>\n<table id=\"grades\">\n");
    heading(page, assignment);
    page.add("<tbody>\n");
    for (const SubmissionGrade& grade : grades) row(page, grade, assignment);
    page.add("</tbody>\n</table>\n<script>");
    // The script looks up the table as soon as it runs, so it has to follow the finished table in
    // the page.
    page.add(kScript);
    page.add("</script>\n</body>\n</html>\n");
    return page.html;
}

}  // namespace hc11::batch
