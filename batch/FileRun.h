#pragma once
// One FILE run on a fresh core of its own: the start-up sequence, --init, the file read as
// "&Open as New" reads it, the run, and what came of it as JSON.

#include <ostream>
#include <string>

#include "batch/BatchOptions.h"
#include "batch/StateJson.h"

namespace hc11::batch {

struct FileOutcome {
    int status = kExitDone;
    Json object;        // the members of the result, or of the failure
    std::string error;  // for standard error; empty when the file was run
};

// `trace`, when given, receives one JSON line per processed line of the run.
FileOutcome RunFile(const std::string& path, const BatchOptions& options, std::ostream* trace);

}  // namespace hc11::batch
