// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grades as JUnit XML, the layout CI graders read: one test suite per submission, one
// test case per check (named by its case and check), a failure with the expected and actual
// values, and an error for a check whose run could not be made.

#include <string>
#include <vector>

#include "batch/Expectations.h"
#include "batch/Grading.h"

namespace hc11::batch {

std::string JunitReport(const Assignment& assignment, const std::vector<SubmissionGrade>& grades);

}  // namespace hc11::batch
