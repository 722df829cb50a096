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
    std::string text;   // the result, or the failure, as the JSON text printed for the file
                        // (empty when it was printed as it was made)
    std::string error;  // for standard error; empty when the file was run
};

// `trace`, when given, receives one JSON line per processed line of the run. With more than
// one file the result names its file first. The text is written while the core still holds
// the program, member by member, so a long program costs its text and not a tree as well;
// with `printTo` it is printed there as it is made, and costs neither.
FileOutcome RunFile(const std::string& path, const BatchOptions& options, std::ostream* trace,
                    std::ostream* printTo = nullptr);

}  // namespace hc11::batch
