// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One submission graded: run once per case of the assignment, each on a fresh machine with
// the case's registers and RAM set after the reading, and its checks judged.

#include <ostream>
#include <string>
#include <vector>

#include "batch/BatchOptions.h"
#include "batch/ExpectationCheck.h"
#include "batch/Expectations.h"
#include "batch/StateJson.h"

namespace hc11::batch {

struct SubmissionGrade {
    std::string file;
    int status = kExitDone;  // 1 when a check failed, or the highest status of its runs
    Json object;             // the file's printed members: the run's (or the cases') and expect
    std::vector<CheckResult> checks;
    std::vector<std::string> ends;  // per case: how its run ended, or why it did not run
    Json loadReport;                // the first case's load report rows; null for a program file
    std::vector<std::string> errors;  // for standard error
};

SubmissionGrade GradeSubmission(const std::string& path, const BatchOptions& options, const Assignment& assignment,
                                std::ostream* trace);

}  // namespace hc11::batch
