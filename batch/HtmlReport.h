// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grades of a class as one self-contained HTML page: a table of submissions by checks,
// green and red, with the points, the first failing check's expected and actual values, how
// each run ended and the load report's rows. A click on a heading sorts by that column; the
// page's address can ask for a sort ("#sort=points-desc"). Nothing is fetched from anywhere.

#include <string>
#include <vector>

#include "batch/Expectations.h"
#include "batch/Grading.h"

namespace hc11::batch {

std::string HtmlReport(const Assignment& assignment, const std::vector<SubmissionGrade>& grades);

}  // namespace hc11::batch
