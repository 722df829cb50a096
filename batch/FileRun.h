// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One FILE run on a fresh core of its own: the start-up sequence, --init, the file read as
// "&Open as New" reads it, the run, and what came of it as JSON.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "batch/BatchOptions.h"
#include "batch/StateJson.h"

namespace hc11 {
class Session;
}

namespace hc11::batch {

// A grader's part in a file's run: after the reading and before the run (a case's registers
// and RAM; a reason fails the file with status 1), and once the run has ended.
struct RunHooks {
    std::function<std::optional<std::string>(Session&)> beforeRun;
    std::function<void(const Session&)> afterRun;
};

struct FileOutcome {
    int status = kExitDone;
    Json object;        // the members of the result, or of the failure (unless asked as text)
    std::string text;   // asked as text: what is printed for the file, empty once printed
    std::string error;  // for standard error; empty when the file was run
};

// The result as the JSON text printed for the file (naming the file first when there are
// several), written member by member while the core still holds the program, so that a long
// program costs its text and not a tree as well; with `printTo` the text is printed there as
// it is made, and costs neither.
struct ResultText {
    bool wanted = false;
    std::ostream* printTo = nullptr;
};

// `trace`, when given, receives one JSON line per processed line of the run.
FileOutcome RunFile(const std::string& path, const BatchOptions& options, std::ostream* trace,
                    const RunHooks& hooks = {}, ResultText asText = {});

}  // namespace hc11::batch
